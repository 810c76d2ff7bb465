// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlBytes.h"

#include "Processor.h"

#if defined(VELMORA_X86_64)
#include <emmintrin.h>
#endif

namespace Scan {

namespace {

constexpr qsizetype WordBits = 64;

bool isControlByte(const unsigned char *p)
{
    return p[0] < 0x20 || p[0] == 0x7F || (p[0] == 0xC2 && p[1] >= 0x80 && p[1] < 0xA0);
}

bool isTwoByteLead(unsigned char c)
{
    return c >= 0xC2 && c <= 0xDF;
}

bool isContinuation(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

} // namespace

bool controlBytesPortable(const unsigned char *p, qsizetype size, quint64 *controls)
{
    bool plainUtf8 = true;
    for (qsizetype at = 0; at < size; ++at) {
        if (isControlByte(p + at))
            controls[at / WordBits] |= quint64(1) << (at % WordBits);
        if (p[at] < 0x80)
            continue;
        // A lead that its continuation follows in the piece, and that continuation, are plain.
        if (isTwoByteLead(p[at]) && at + 1 < size && isContinuation(p[at + 1]))
            ++at;
        else
            plainUtf8 = false;
    }
    return plainUtf8;
}

#if defined(VELMORA_X86_64)

namespace {

// Sixteen bytes at p, one bit each; the byte after them is read too.
struct BlockBits
{
    unsigned controls;
    unsigned high; // 80 or more
    unsigned continuations; // 80 to BF
    unsigned twoByteLeads; // C2 to DF
};

BlockBits blockBits(const unsigned char *p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1));
    const auto between = [](__m128i v, unsigned char low, unsigned char high) {
        // Unsigned low <= v <= high, as the lowest of v and high being v and the highest of v and low.
        const __m128i atMost = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(char(high))), v);
        return _mm_and_si128(atMost, _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(char(low))), v));
    };
    const __m128i c0 = between(bytes, 0x00, 0x1F);
    const __m128i del = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F));
    const __m128i c1 = _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(char(0xC2))), between(next, 0x80, 0x9F));
    return {unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(c0, del), c1))), unsigned(_mm_movemask_epi8(bytes)),
            unsigned(_mm_movemask_epi8(between(bytes, 0x80, 0xBF))),
            unsigned(_mm_movemask_epi8(between(bytes, 0xC2, 0xDF)))};
}

} // namespace

bool controlBytesSse2(const unsigned char *p, qsizetype size, quint64 *controls)
{
    constexpr qsizetype Block = 16;
    bool plainUtf8 = true;
    unsigned lead = 0; // a two-byte lead as the last byte of the block before
    for (qsizetype at = 0; at < size; at += Block) {
        BlockBits bits = blockBits(p + at);
        // The last block reaches past the piece: its bytes there are none of the piece's.
        const unsigned inPiece = size - at >= Block ? 0xFFFF : (1u << (size - at)) - 1;
        bits.high &= inPiece;
        bits.continuations &= inPiece;
        bits.twoByteLeads &= inPiece;
        controls[at / WordBits] |= quint64(bits.controls & inPiece) << (at % WordBits);
        const unsigned expected = ((bits.twoByteLeads << 1) | lead) & 0xFFFF;
        plainUtf8 = plainUtf8 && (bits.high & ~(bits.continuations | bits.twoByteLeads)) == 0
            && bits.continuations == expected;
        lead = bits.twoByteLeads >> (Block - 1);
    }
    return plainUtf8 && lead == 0;
}

#else

bool controlBytesSse2(const unsigned char *p, qsizetype size, quint64 *controls)
{
    return controlBytesPortable(p, size, controls);
}

#endif

} // namespace Scan
