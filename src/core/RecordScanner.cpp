// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordScanner.h"

#include <algorithm>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMORA_X86 1
#endif

namespace RecordScannerDetail {

void stopMasksPortable(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    for (std::size_t b = 0; b < blocks; ++b, p += BlockSize) {
        StopMasks masks;
        for (std::size_t i = 0; i < BlockSize; ++i) {
            const unsigned char c = p[i];
            masks.semicolons |= quint64(c == ';') << i;
            masks.ends |= quint64(c == '\r' || c == '\n' || c == '\0') << i;
            masks.crBeforeLf |= quint64(c == '\r' && p[i + 1] == '\n') << i;
        }
        out[b] = masks;
    }
}

#if defined(VELMORA_X86)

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

__attribute__((target("avx2"))) void stopMasksWide(const unsigned char *p, std::size_t blocks, StopMasks *out)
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

bool hasWidePath()
{
    __builtin_cpu_init(); // may run before the library's own constructors
    return __builtin_cpu_supports("avx2");
}

bool hasWideBitPath()
{
    static const bool wide = hasWidePath() && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")
        && __builtin_cpu_supports("popcnt");
    return wide;
}

#else

void stopMasksSse2(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    stopMasksPortable(p, blocks, out);
}

void stopMasksWide(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    stopMasksPortable(p, blocks, out);
}

bool hasWidePath()
{
    return false;
}

bool hasWideBitPath()
{
    return false;
}

#endif

void stopMasks(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    static const MaskFunction chosen = hasWidePath() ? stopMasksWide : stopMasksSse2; // once, at first use
    chosen(p, blocks, out);
}

void LineMasks::fill(const unsigned char *base, std::size_t sizeWithNul, std::size_t firstBlock)
{
    constexpr std::size_t Blocks = ChunkBlocks + 1;
    m_firstByte = firstBlock * BlockSize;
    const std::size_t left = m_firstByte < sizeWithNul ? sizeWithNul - m_firstByte : 0;
    // A whole block is read from the text only when the byte after it is in the text too.
    const std::size_t whole = left == 0 ? 0 : std::min((left - 1) / BlockSize, Blocks);
    StopMasks masks[Blocks] = {};
    stopMasks(base + m_firstByte, whole, masks);
    const std::size_t part = std::min(left - whole * BlockSize, BlockSize);
    if (whole < Blocks && part != 0) {
        alignas(BlockSize) unsigned char tail[BlockSize + 1] = {};
        std::memcpy(tail, base + m_firstByte + whole * BlockSize, part);
        stopMasks(tail, 1, &masks[whole]);
        const quint64 inText = part == BlockSize ? ~quint64(0) : (quint64(1) << part) - 1;
        masks[whole].semicolons &= inText;
        masks[whole].ends &= inText;
        masks[whole].crBeforeLf &= inText;
    }
    for (std::size_t b = 0; b < Blocks; ++b) {
        m_ends[b] = masks[b].ends & ~masks[b].crBeforeLf;
        m_semicolons[b] = masks[b].semicolons;
    }
    m_ends[Blocks] = m_semicolons[Blocks] = 0;
}

std::size_t lineEndFrom(const char *base, std::size_t start)
{
    const char *const stop = base + start + std::strcspn(base + start, "\r\n"); // or the NUL
    return std::size_t(stop - base) + std::size_t(stop[0] == '\r' && stop[1] == '\n');
}

const unsigned char *findStop(const unsigned char *p, const unsigned char *end)
{
    while (p < end && *p != ';' && *p != '\r' && *p != '\n' && *p != '\0') {
        if (end - p >= qsizetype(BlockSize)) {
            StopMasks masks;
            stopMasks(p, 1, &masks);
            if (const quint64 stops = masks.semicolons | masks.ends)
                return p + __builtin_ctzll(stops);
            p += BlockSize;
        } else {
            ++p;
        }
    }
    return p;
}

std::size_t cutLongRecord(const unsigned char *base, std::size_t start, std::size_t nul, RecordFields &fields)
{
    QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
    const char *const text = reinterpret_cast<const char *>(base);
    std::size_t fieldStart = start;
    int found = 0;
    for (;;) {
        const std::size_t at = std::size_t(findStop(base + fieldStart, base + nul) - base);
        if (base[at] != ';')
            return at;
        if (found < 3)
            *targets[found++] = QByteArrayView(text + fieldStart, qsizetype(at - fieldStart));
        fieldStart = at + 1;
    }
}

} // namespace RecordScannerDetail

RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name)
{
    RecordFields last;
    forEachRecord(text, [&](const RecordFields &fields) {
        if (fields.name == name)
            last = fields;
    });
    return last;
}
