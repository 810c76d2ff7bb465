// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processor.h"
#include "YearSpan.h"

#if defined(VELMORA_X86_64)
#include <immintrin.h>

// The side-by-side scan's arithmetic: the years of four lines read and tested against a span at
// once, in the lanes of AVX2 registers. Only where hasAvx2AndBmi2() holds.

namespace Scan {

// What the years of a line read four lines at a time take: the first eight bytes of each year
// field and its size, and whether the line is short, with three semicolons, as nearly every line
// is. Any other line takes the line-by-line rules.
struct YearWords
{
    quint64 birth;
    quint64 death;
    qint64 birthSize;
    qint64 deathSize;
    bool simple;
};

// One year field of four lines, each in the low half of its lane: the digits moved to its top
// with zero bytes below them ("-800" is 00 '8' '0' '0'), where the zero bytes start, whether a
// minus sign came first, and whether the digits are not one to four.
struct YearLanes
{
    __m256i digits;
    __m256i below;
    __m256i negative;
    __m256i badSize;
};

VELMORA_TARGET_AVX2_BMI2 inline YearLanes yearLanes(__m256i words, __m256i sizes)
{
    const __m256i one = _mm256_set1_epi64x(1);
    YearLanes lanes;
    lanes.negative = _mm256_cmpeq_epi64(_mm256_and_si256(words, _mm256_set1_epi64x(0xFF)), _mm256_set1_epi64x('-'));
    words = _mm256_srlv_epi64(words, _mm256_and_si256(lanes.negative, _mm256_set1_epi64x(8)));
    const __m256i digits = _mm256_add_epi64(sizes, lanes.negative);
    lanes.badSize = _mm256_and_si256(_mm256_sub_epi64(digits, one), _mm256_set1_epi64x(~qint64(3)));
    const __m256i shift = _mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(4), digits), 3);
    const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
    lanes.digits = _mm256_and_si256(_mm256_sllv_epi64(words, shift), low);
    lanes.below = _mm256_and_si256(_mm256_sub_epi64(_mm256_sllv_epi64(one, shift), one), low);
    return lanes;
}

// The years of four lines side by side, birth in the even and death in the odd 32-bit lanes, as
// lifetimeInBuffer() reads years of one to four digits after an optional minus sign. Returns
// the lines whose years are such, one bit each; the others take the full rules.
VELMORA_TARGET_AVX2_BMI2 inline unsigned fourLifetimes(const YearWords &a, const YearWords &b, const YearWords &c,
                                                       const YearWords &d, __m256i &years)
{
    const YearLanes birth
        = yearLanes(_mm256_set_epi64x(qint64(d.birth), qint64(c.birth), qint64(b.birth), qint64(a.birth)),
                    _mm256_set_epi64x(d.birthSize, c.birthSize, b.birthSize, a.birthSize));
    const YearLanes death
        = yearLanes(_mm256_set_epi64x(qint64(d.death), qint64(c.death), qint64(b.death), qint64(a.death)),
                    _mm256_set_epi64x(d.deathSize, c.deathSize, b.deathSize, a.deathSize));
    const __m256i zeros = _mm256_set1_epi8('0');
    const __m256i below = _mm256_or_si256(birth.below, _mm256_slli_epi64(death.below, 32));
    const __m256i digits
        = _mm256_sub_epi8(_mm256_or_si256(_mm256_or_si256(birth.digits, _mm256_slli_epi64(death.digits, 32)),
                                          _mm256_and_si256(below, zeros)),
                          zeros);
    const __m256i digitBytes = _mm256_cmpeq_epi8(_mm256_min_epu8(digits, _mm256_set1_epi8(9)), digits);
    const __m256i readable
        = _mm256_and_si256(_mm256_cmpeq_epi64(digitBytes, _mm256_set1_epi64x(-1)),
                           _mm256_cmpeq_epi64(_mm256_or_si256(birth.badSize, death.badSize), _mm256_setzero_si256()));
    // Digits into pairs, pairs into each half's value.
    const __m256i values
        = _mm256_madd_epi16(_mm256_maddubs_epi16(digits, _mm256_set1_epi16(0x010A)), _mm256_set1_epi32(0x00010064));
    const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
    const __m256i negative
        = _mm256_or_si256(_mm256_and_si256(birth.negative, low), _mm256_andnot_si256(low, death.negative));
    years = _mm256_sub_epi32(_mm256_xor_si256(values, negative), negative);
    return unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(readable)));
}

// SpanMatchesLifetime() for four lines' years as fourLifetimes() gives them: one bit each.
template <ArtistCategory Test>
VELMORA_TARGET_AVX2_BMI2 inline unsigned fourSpanMatches(__m256i years, YearSpan span)
{
    const __m256i from = _mm256_set1_epi32(span.fromYear), to = _mm256_set1_epi32(span.toYear);
    const __m256i births = _mm256_shuffle_epi32(years, 0xA0); // each birth in its death's lane too
    // The tests turned round, as the processor compares by greater-than only: which lines fail.
    const __m256i bornAfter = _mm256_cmpgt_epi32(births, to);
    const __m256i diedBefore = _mm256_cmpgt_epi32(from, years);
    __m256i fails;
    if constexpr (Test == ArtistCategory::Photographers) {
        fails = _mm256_or_si256(diedBefore, bornAfter);
    } else {
        const __m256i deathOutside = _mm256_or_si256(diedBefore, _mm256_cmpgt_epi32(years, to));
        const __m256i lastYearNotHeld = _mm256_or_si256(_mm256_cmpgt_epi32(to, years), bornAfter);
        fails = _mm256_and_si256(deathOutside, lastYearNotHeld);
    }
    const __m256i matches = _mm256_xor_si256(fails, _mm256_set1_epi32(-1));
    return _pext_u32(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(matches))), 0xAA); // the death lanes
}

} // namespace Scan

#endif
