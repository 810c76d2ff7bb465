// SPDX-License-Identifier: GPL-3.0-or-later
#include "HugePages.h"

#include <cstdint>
#include <sys/mman.h>

void adviseHugePages(void *data, std::size_t size)
{
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (address + HugePageSize - 1) & ~(HugePageSize - 1);
    const std::uintptr_t end = (address + size) & ~(HugePageSize - 1);
    if (begin < end)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
