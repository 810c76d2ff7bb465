// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineMasks.h"
#include "RecordFormat.h"
#include "YearReaders.h"

#include <QtCore/QByteArrayView>

#include <bit>
#include <utility>

// The walk over a text's lines that every reader of a list shares, and what it does with one
// line. Every text given here must be followed by a NUL byte, as the bytes of a QByteArray or a
// ListReader's piece are: the walk stops at it without a bounds check of its own.

namespace Scan {

// One line as the walk finds it: its bytes from start to end, where end is its LF, its lone CR
// or the NUL, and for a line shorter than ShortLine its semicolons: bit i for byte start + i.
struct LineSpan
{
    std::size_t start;
    std::size_t end;
    quint64 semicolons;
};

// A line's bytes as forEachLine() gives them: without the CR of a CR LF.
inline QByteArrayView lineBytes(const char *base, const LineSpan &line)
{
    const bool crLf = line.end != line.start && base[line.end] == '\n' && base[line.end - 1] == '\r';
    return {base + line.start, qsizetype(line.end - line.start - crLf)};
}

// The first three fields of a line shorter than ShortLine that starts at start, from its
// semicolons as the walk found them; as many as semicolons end.
inline RecordFields shortLineFields(const char *start, quint64 semicolons)
{
    RecordFields fields;
    unsigned fieldStart = 0;
    QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
    for (int i = 0; i < 3 && semicolons != 0; ++i, semicolons &= semicolons - 1) {
        const unsigned semicolon = unsigned(std::countr_zero(semicolons));
        *targets[i] = QByteArrayView(start + fieldStart, qsizetype(semicolon - fieldStart));
        fieldStart = semicolon + 1;
    }
    return fields;
}

// The name of a line shorter than ShortLine that starts at start, as ExtractField(1, line) gives
// it: empty when it has no semicolon.
inline QByteArrayView shortLineName(const char *start, quint64 semicolons)
{
    return semicolons == 0 ? QByteArrayView() : QByteArrayView(start, qsizetype(std::countr_zero(semicolons)));
}

// How many semicolons a line shorter than ShortLine holds.
inline qsizetype shortLineSemicolons(quint64 semicolons)
{
    return qsizetype(std::popcount(semicolons));
}

// Where a line that starts at start ends: its LF, its lone CR or the NUL.
std::size_t lineEndFrom(const char *base, std::size_t start);

// The record of one line of any length, stop by stop; returns where its line ends.
std::size_t cutLongRecord(const unsigned char *base, std::size_t start, std::size_t nul, RecordFields &fields);

// Calls g(line) for every line. Each line's end is read from the mask bits at its start, with no
// branch on how the lines fall in the blocks, so the processor can work on several lines at once.
// A CR before an LF ends nothing: the LF ends the line, and the CR is its last byte here. Returns
// true when a NUL cut the text short.
template <typename G>
bool forEachLineSpan(QByteArrayView text, G &&g)
{
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    if (!base)
        return false;
    const std::size_t nul = std::size_t(text.size());
    if (base[0] == '\0')
        return nul != 0;
    LineMasks masks;
    for (std::size_t start = 0;;) {
        masks.fill(base, nul + 1, start / BlockSize);
        const std::size_t first = masks.firstByte(), chunkEnd = first + ChunkBlocks * BlockSize;
        do {
            const std::size_t bit = start - first;
            const auto length = std::size_t(std::countr_zero(masks.endsFrom(bit)));
            LineSpan line{start, start + length, 0};
            if (length < ShortLine)
                line.semicolons = masks.semicolonsFrom(bit) & ((quint64(1) << length) - 1);
            else
                line.end = lineEndFrom(text.data(), start);
            if (base[line.end] == '\0') {
                if (line.end != line.start)
                    g(std::as_const(line));
                return line.end != nul;
            }
            g(std::as_const(line));
            start = line.end + 1;
        } while (start < chunkEnd);
    }
}

// The first three fields of a line as the walk gives it.
inline RecordFields cutRecord(const unsigned char *base, std::size_t nul, const LineSpan &line)
{
    if (line.end - line.start < ShortLine)
        return shortLineFields(reinterpret_cast<const char *>(base) + line.start, line.semicolons);
    RecordFields fields;
    cutLongRecord(base, line.start, nul, fields);
    return fields;
}

// Calls f(fields, birth, death) for one line as the walk gives it, with the values of its year
// fields as yearValue() reads them. The text must be followed by a NUL and then by 8 more readable
// bytes, as a ListReader's pieces are.
template <typename F>
void lifetimeOfLine(const char *text, std::size_t nul, const LineSpan &line, F &&f)
{
    quint64 semicolons = line.semicolons;
    const quint64 afterFirst = semicolons & (semicolons - 1);
    if ((afterFirst & (afterFirst - 1)) != 0) {
        // Three semicolons or more in a short line, as nearly every record has: no loop.
        const auto first = unsigned(std::countr_zero(semicolons));
        semicolons = afterFirst;
        const auto second = unsigned(std::countr_zero(semicolons));
        semicolons &= semicolons - 1;
        const auto third = unsigned(std::countr_zero(semicolons));
        const char *const start = text + line.start;
        const RecordFields fields{QByteArrayView(start, qsizetype(first)),
                                  QByteArrayView(start + first + 1, qsizetype(second - first - 1)),
                                  QByteArrayView(start + second + 1, qsizetype(third - second - 1))};
        const Lifetime years = lifetimeInBuffer(fields.birth, fields.death);
        f(fields, years.birth, years.death);
    } else {
        const RecordFields fields = cutRecord(reinterpret_cast<const unsigned char *>(text), nul, line);
        f(fields, yearValueInBuffer(fields.birth), yearValueInBuffer(fields.death));
    }
}

} // namespace Scan
