// SPDX-License-Identifier: GPL-3.0-or-later
// The stop masks' SSE2 and AVX2 forms.
#include "StopMasks.h"

#include "Processor.h"

#if defined(VELMORA_X86_64)
#include <immintrin.h>

namespace Scan {

void stopMasksSse2(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    const __m128i semicolon = _mm_set1_epi8(';'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t b = 0; b < blocks; ++b, p += BlockSize) {
        StopMasks masks;
        for (std::ptrdiff_t i = 0; i < 4; ++i) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i + 1));
            const __m128i crs = _mm_cmpeq_epi8(chunk, cr);
            const __m128i ends
                = _mm_or_si128(_mm_or_si128(crs, _mm_cmpeq_epi8(chunk, lf)), _mm_cmpeq_epi8(chunk, zero));
            const __m128i crBeforeLf = _mm_and_si128(crs, _mm_cmpeq_epi8(after, lf));
            masks.semicolons |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, semicolon)))) << (16 * i);
            masks.ends |= quint64(unsigned(_mm_movemask_epi8(ends))) << (16 * i);
            masks.crBeforeLf |= quint64(unsigned(_mm_movemask_epi8(crBeforeLf))) << (16 * i);
        }
        out[b] = masks;
    }
}

VELMORA_TARGET_AVX2 void stopMasksAvx2(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    const __m256i semicolon = _mm256_set1_epi8(';'), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    const __m256i zero = _mm256_setzero_si256();
    for (std::size_t b = 0; b < blocks; ++b, p += BlockSize) {
        StopMasks masks;
        for (std::ptrdiff_t i = 0; i < 2; ++i) {
            const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * i));
            const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * i + 1));
            const __m256i crs = _mm256_cmpeq_epi8(chunk, cr);
            const __m256i ends
                = _mm256_or_si256(_mm256_or_si256(crs, _mm256_cmpeq_epi8(chunk, lf)), _mm256_cmpeq_epi8(chunk, zero));
            const __m256i crBeforeLf = _mm256_and_si256(crs, _mm256_cmpeq_epi8(after, lf));
            masks.semicolons |= quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk, semicolon))))
                << (32 * i);
            masks.ends |= quint64(unsigned(_mm256_movemask_epi8(ends))) << (32 * i);
            masks.crBeforeLf |= quint64(unsigned(_mm256_movemask_epi8(crBeforeLf))) << (32 * i);
        }
        out[b] = masks;
    }
}

} // namespace Scan

#endif
