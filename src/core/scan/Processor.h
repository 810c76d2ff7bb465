// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>

// What the processor offers the scan, asked in one place. Code for an instruction set beyond the
// build's baseline is marked with a target attribute and called only once the processor has said
// it has it; everything else stays portable.

// x86-64 processors, all of which have SSE2; and the marks of a function that may use AVX2, and
// of one that may also use BMI1, BMI2 and POPCNT.
#if defined(__x86_64__)
#define VELMORA_X86_64 1
#define VELMORA_TARGET_AVX2 __attribute__((target("avx2")))
#define VELMORA_TARGET_AVX2_BMI2 __attribute__((target("avx2,bmi,bmi2,popcnt")))
#endif

namespace Scan {

// Whether a word loaded from memory holds its first byte lowest, as the word-at-a-time readers
// assume; elsewhere they leave the work to the plain rules.
inline constexpr bool LittleEndian = std::endian::native == std::endian::little;

// Whether code marked VELMORA_TARGET_AVX2 may run here.
bool hasAvx2();
// Whether code marked VELMORA_TARGET_AVX2_BMI2 may run here.
bool hasAvx2AndBmi2();

} // namespace Scan
