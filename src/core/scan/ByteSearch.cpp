// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteSearch.h"

#include "Processor.h"

#if defined(VELMORA_X86_64)
#include <emmintrin.h>
#endif

#include <cstring>

// Needles of two bytes or more: candidates are the places where both its first and its last byte
// match, sixteen at a time; the tail goes to memmem.
const char *findText(const char *p, const char *end, QByteArrayView needle)
{
    const qsizetype k = needle.size();
#if defined(VELMORA_X86_64)
    constexpr qsizetype Block = 16;
    if (k >= 2) {
        const __m128i first = _mm_set1_epi8(needle.front());
        const __m128i last = _mm_set1_epi8(needle.back());
        for (; end - p >= Block + k - 1; p += Block) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k - 1));
            auto mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
            for (; mask != 0; mask &= mask - 1) {
                const char *candidate = p + __builtin_ctz(mask);
                if (std::memcmp(candidate + 1, needle.data() + 1, std::size_t(k - 2)) == 0)
                    return candidate;
            }
        }
    }
#endif
    return findTextPortable(p, end, needle);
}

const char *findTextPortable(const char *p, const char *end, QByteArrayView needle)
{
    return static_cast<const char *>(::memmem(p, std::size_t(end - p), needle.data(), std::size_t(needle.size())));
}
