// SPDX-License-Identifier: GPL-3.0-or-later
#include "Processor.h"

namespace Scan {

bool hasAvx2()
{
#if defined(VELMORA_X86_64)
    __builtin_cpu_init(); // may run before the library's own constructors
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool hasAvx2AndBmi2()
{
#if defined(VELMORA_X86_64)
    static const bool has = hasAvx2() && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")
        && __builtin_cpu_supports("popcnt");
    return has;
#else
    return false;
#endif
}

} // namespace Scan
