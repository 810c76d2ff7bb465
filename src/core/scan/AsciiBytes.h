// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processor.h"

#include <QtCore/QtEndian>
#include <QtCore/QtGlobal>

#include <bit>

#if defined(VELMORA_X86_64)
#include <emmintrin.h>
#endif

// ASCII in names, many bytes at a time: where it ends, and its capitals made small. Each has a
// portable twin, one byte at a time, that the scan suite holds it to.

namespace Scan {

inline constexpr quint64 HighBits = 0x8080808080808080;
inline constexpr qsizetype WordBytes = sizeof(quint64);

// Eight bytes with their ASCII capitals made small; every other byte, 0x80 and above among
// them, as it is.
constexpr quint64 lowerAsciiWord(quint64 word)
{
    constexpr quint64 Ones = 0x0101010101010101;
    const quint64 low = word & ~HighBits; // no carry from a byte to the next
    const quint64 capitals = (low + Ones * (0x80 - 'A')) & ~(low + Ones * (0x80 - 'Z' - 1)) & ~word & HighBits;
    return word | capitals >> 2;
}

constexpr char lowerAsciiByte(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The first byte of 0x80 or more from p on; end when there is none.
inline const char *firstHighBytePortable(const char *p, const char *end)
{
    while (p != end && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    return p;
}

// The same, sixteen bytes at a time where the processor has SSE2, then a word at a time.
inline const char *firstHighByte(const char *p, const char *end)
{
#if defined(VELMORA_X86_64)
    constexpr qsizetype Block = 16;
    for (; end - p >= Block; p += Block) {
        if (const auto high = unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)))))
            return p + std::countr_zero(high);
    }
#endif
    for (; end - p >= WordBytes; p += WordBytes) {
        if (const quint64 high = qFromLittleEndian<quint64>(p) & HighBits)
            return p + std::countr_zero(high) / 8;
    }
    return firstHighBytePortable(p, end);
}

// The size bytes at in, their ASCII capitals made small, to out.
inline void lowerAsciiPortable(const char *in, qsizetype size, char *out)
{
    for (qsizetype at = 0; at < size; ++at)
        out[at] = lowerAsciiByte(in[at]);
}

// The same a word at a time: up to seven bytes past the ends of both are read and written.
inline void lowerAscii(const char *in, qsizetype size, char *out)
{
    for (qsizetype at = 0; at < size; at += WordBytes)
        qToUnaligned(lowerAsciiWord(qFromUnaligned<quint64>(in + at)), out + at);
}

// The ASCII from p up to the first other byte or end, its capitals made small, to out; returns
// how many bytes that is.
inline qsizetype lowerAsciiRunPortable(const char *p, const char *end, char *out)
{
    const char *const stop = firstHighBytePortable(p, end);
    lowerAsciiPortable(p, stop - p, out);
    return stop - p;
}

// The same a word at a time: up to seven bytes past end are read, and past the run's end in out
// written.
inline qsizetype lowerAsciiRun(const char *p, const char *end, char *out)
{
    const char *const start = p;
    while (p < end) {
        quint64 word = qFromLittleEndian<quint64>(p);
        const qsizetype left = end - p;
        if (left < WordBytes)
            word &= (quint64(1) << (8 * left)) - 1;
        const quint64 high = word & HighBits;
        const qsizetype ascii = high ? std::countr_zero(high) / 8 : std::min(left, WordBytes);
        qToLittleEndian(lowerAsciiWord(word & ~HighBits), out);
        out += ascii;
        p += ascii;
        if (high)
            break;
    }
    return p - start;
}

} // namespace Scan
