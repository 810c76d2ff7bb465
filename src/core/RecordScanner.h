#pragma once

#include "RecordFormat.h"

#include <QtCore/QByteArrayView>

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>

// Reading a list file's bytes line by line and record by record. Every text given here must be
// followed by a NUL byte, as the bytes of a QByteArray or a FileBuffer are: the scanners stop at
// it without a bounds check of their own.

// Calls f(line) for every line. A line ends at CR, LF or NUL; after it one CR, then one LF, are
// skipped. A last line without terminator still counts. The first NUL ends the text. Returns
// true when a NUL cut the text short. The C library's vectorised strcspn finds each line's end,
// stopping at a NUL inside the text or at the end alike.
template <typename F>
bool forEachLine(QByteArrayView text, F &&f)
{
    const char *p = text.data();
    if (!p)
        return false;
    const char *const end = p + text.size();
    while (*p != '\0') {
        const std::size_t length = std::strcspn(p, "\r\n");
        f(QByteArrayView(p, qsizetype(length)));
        p += length;
        if (*p == '\r')
            ++p;
        if (*p == '\n')
            ++p;
    }
    return p != end;
}

namespace RecordScannerDetail {

constexpr std::size_t BlockSize = 64;

// The bytes that stop the record scanner: semicolon, CR, LF and NUL.
inline constexpr auto StopBytes = [] {
    std::array<bool, 256> stops{};
    stops[';'] = stops['\r'] = stops['\n'] = stops['\0'] = true;
    return stops;
}();

// The stop bytes among the 16 at p, one bit each.
inline unsigned stopMask16(const unsigned char *p)
{
#if defined(__SSE2__)
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(';')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'))),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(chunk, _mm_setzero_si128())));
    return unsigned(_mm_movemask_epi8(stops));
#else
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i)
        mask |= unsigned(StopBytes[p[i]]) << i;
    return mask;
#endif
}

// The first stop byte at or after p; the NUL that follows the text stops it at end.
inline const unsigned char *findStop(const unsigned char *p, const unsigned char *end)
{
    for (; end - p >= 16; p += 16) {
        if (const unsigned bits = stopMask16(p))
            return p + __builtin_ctz(bits);
    }
    while (!StopBytes[*p])
        ++p;
    return p;
}

// The stop bytes among the 64 at p, one bit each.
inline quint64 stopMask(const unsigned char *p)
{
    quint64 mask = 0;
    for (int i = 0; i < 4; ++i)
        mask |= quint64(stopMask16(p + 16 * i)) << (16 * i);
    return mask;
}

// The stop mask of the block at offset block; past the text's NUL every bit is clear.
inline quint64 blockMask(const unsigned char *base, std::size_t block, std::size_t size)
{
    if (size - block >= BlockSize)
        return stopMask(base + block);
    alignas(16) unsigned char tail[BlockSize] = {};
    std::memcpy(tail, base + block, size - block);
    return stopMask(tail) & ((quint64(1) << (size - block)) - 1);
}

} // namespace RecordScannerDetail

// forEachLine and the cutting of each line into fields in one pass over the bytes, for the
// queries that read every line of six files: calls f(fields) for every line. The stop bytes are
// found 64 at a time; each line then costs only its few stops.
template <typename F>
void forEachRecord(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    if (!base || base[0] == '\0')
        return;
    const std::size_t size = std::size_t(text.size()) + 1; // the NUL that follows is the last stop
    std::size_t lineStart = 0, fieldStart = 0;
    int found = 0;
    RecordFields fields;
    QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};

    for (std::size_t block = 0; block < size; block += BlockSize) {
        for (quint64 mask = blockMask(base, block, size); mask != 0; mask &= mask - 1) {
            const std::size_t at = block + std::size_t(__builtin_ctzll(mask));
            if (at < lineStart)
                continue; // the LF of a CR LF pair, already passed over
            const unsigned char c = base[at];
            if (c == ';') {
                if (found < 3) {
                    *targets[found++] = QByteArrayView(text.data() + fieldStart, qsizetype(at - fieldStart));
                    fieldStart = at + 1;
                }
                continue;
            }
            f(fields);
            if (c == '\0')
                return;
            std::size_t next = at + 1;
            if (c == '\r' && base[next] == '\n')
                ++next;
            if (base[next] == '\0')
                return;
            lineStart = fieldStart = next;
            found = 0;
            fields = {};
        }
    }
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it.
RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name);
