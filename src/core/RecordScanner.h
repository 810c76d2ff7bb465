// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"

#include <QtCore/QByteArrayView>

#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

// Reading a list file's bytes line by line and record by record. Every text given here must be
// followed by a NUL byte, as the bytes of a QByteArray or a ListReader's piece are: the scanners
// stop at it without a bounds check of their own.

namespace RecordScannerDetail {

inline constexpr std::size_t BlockSize = 64;
inline constexpr std::size_t ChunkBlocks = 32; // masks made per call: 2 KiB of text

// One bit per byte of a 64-byte block: its semicolons, the bytes that end a line (CR, LF, NUL),
// and the CRs that an LF follows.
struct StopMasks
{
    quint64 semicolons = 0;
    quint64 ends = 0;
    quint64 crBeforeLf = 0;
};

// The masks of `blocks` whole blocks at p, one way each; the byte after the last block is read
// too. The wide one exists where the processor has AVX2; hasWidePath() tells. stopMasks() calls
// the one chosen for this processor.
using MaskFunction = void (*)(const unsigned char *p, std::size_t blocks, StopMasks *out);
void stopMasksPortable(const unsigned char *p, std::size_t blocks, StopMasks *out);
void stopMasksSse2(const unsigned char *p, std::size_t blocks, StopMasks *out);
void stopMasksWide(const unsigned char *p, std::size_t blocks, StopMasks *out);
bool hasWidePath();
// Whether the processor also has BMI1, BMI2 and POPCNT, for code built with
// target("avx2,bmi,bmi2,popcnt").
bool hasWideBitPath();
void stopMasks(const unsigned char *p, std::size_t blocks, StopMasks *out);

// The first stop byte (semicolon, CR, LF, NUL) at or after p; the NUL at end stops it.
const unsigned char *findStop(const unsigned char *p, const unsigned char *end);

// Lines shorter than this carry their semicolons in their LineSpan: 64 bits read from any byte
// of a bit array hold at least the 57 bits from any bit of that byte on.
inline constexpr std::size_t ShortLine = BlockSize - 7;

// The line ends (CR, LF, NUL, but no CR that an LF follows) and the semicolons of a stretch of
// text, one bit per byte, for ChunkBlocks blocks and the block after them, so that a line that
// starts in the chunk can be read from any bit. Past the text's NUL every bit is clear; the block
// that holds the NUL is copied so nothing past it is read.
class LineMasks final
{
public:
    // The masks from the block firstBlock on, of a text of sizeWithNul bytes.
    void fill(const unsigned char *base, std::size_t sizeWithNul, std::size_t firstBlock);
    std::size_t firstByte() const { return m_firstByte; }
    // The bits from bit (below ChunkBlocks * BlockSize) on: at least 57 of them are read.
    quint64 endsFrom(std::size_t bit) const { return bitsFrom(m_ends, bit); }
    quint64 semicolonsFrom(std::size_t bit) const { return bitsFrom(m_semicolons, bit); }
    // The line ends in the chunk from bit on, as bit numbers in order, into out; returns how many.
    // Out needs room for four more than that: the ends of a word are written four at a time, so
    // that how they fall in the words takes no branch.
    std::size_t lineEnds(std::size_t bit, quint32 *out) const
    {
        std::size_t count = 0;
        quint64 ends = m_ends[bit / BlockSize] & (~quint64(0) << (bit % BlockSize));
        for (std::size_t word = bit / BlockSize; word < ChunkBlocks; ends = m_ends[++word]) {
            const auto at = quint32(word * BlockSize);
            const auto found = std::size_t(std::popcount(ends));
            for (std::size_t i = 0; i < 4; ++i, ends &= ends - 1)
                out[count + i] = at + quint32(std::countr_zero(ends));
            for (std::size_t i = 4; i < found; ++i, ends &= ends - 1)
                out[count + i] = at + quint32(std::countr_zero(ends));
            count += found;
        }
        return count;
    }

private:
    static quint64 bitsFrom(const quint64 *words, std::size_t bit)
    {
        quint64 bits;
        std::memcpy(&bits, reinterpret_cast<const unsigned char *>(words) + bit / 8, sizeof bits);
        return bits >> (bit % 8);
    }

    std::size_t m_firstByte = 0;
    quint64 m_ends[ChunkBlocks + 2]; // the last word only pads the reads of the one before
    quint64 m_semicolons[ChunkBlocks + 2];
};

// Where a line that starts at start ends: its LF, its lone CR or the NUL.
std::size_t lineEndFrom(const char *base, std::size_t start);

// The record of one line of any length, stop by stop; returns where its line ends.
std::size_t cutLongRecord(const unsigned char *base, std::size_t start, std::size_t nul, RecordFields &fields);

// One line as the walk below finds it: its bytes from start to end, where end is its LF, its
// lone CR or the NUL, and for a line shorter than ShortLine its semicolons: bit i for byte
// start + i.
struct LineSpan
{
    std::size_t start;
    std::size_t end;
    quint64 semicolons;
};

// The walk forEachLine, forEachRecord and forEachLifetime share: calls g(line) for every line.
// Each line's end is read from the mask bits at its start, with no branch on how the lines fall in
// the blocks, so the processor can work on several lines at once. A CR before an LF ends nothing: the LF ends
// the line, and the CR is its last byte here. Returns true when a NUL cut the text short.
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
    RecordFields fields;
    if (line.end - line.start < ShortLine) {
        const char *const start = reinterpret_cast<const char *>(base) + line.start;
        unsigned fieldStart = 0;
        QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
        quint64 semicolons = line.semicolons;
        for (int i = 0; i < 3 && semicolons != 0; ++i, semicolons &= semicolons - 1) {
            const unsigned semicolon = unsigned(std::countr_zero(semicolons));
            *targets[i] = QByteArrayView(start + fieldStart, qsizetype(semicolon - fieldStart));
            fieldStart = semicolon + 1;
        }
    } else {
        cutLongRecord(base, line.start, nul, fields);
    }
    return fields;
}

} // namespace RecordScannerDetail

// Calls f(line) for every line. A line ends at CR, LF or NUL; after it one CR, then one LF, are
// skipped. A last line without terminator still counts. The first NUL ends the text. Returns
// true when a NUL cut the text short. Line ends are found 64 bytes at a time.
template <typename F>
bool forEachLine(QByteArrayView text, F &&f)
{
    const char *const base = text.data();
    return RecordScannerDetail::forEachLineSpan(text, [&](const RecordScannerDetail::LineSpan &line) {
        const bool crLf = line.end != line.start && base[line.end] == '\n' && base[line.end - 1] == '\r';
        f(QByteArrayView(base + line.start, qsizetype(line.end - line.start - crLf)));
    });
}

// forEachLine and the cutting of each line into fields in one pass over the bytes: calls
// f(fields) for every line. Returns true when a NUL cut the text short, as forEachLine does.
template <typename F>
bool forEachRecord(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t nul = std::size_t(text.size());
    return forEachLineSpan(text, [&](const LineSpan &line) { f(cutRecord(base, nul, line)); });
}

namespace RecordScannerDetail {

// What forEachLifetime does with one line as the walk gives it.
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

} // namespace RecordScannerDetail

// forEachRecord for the queries, which read every line of six files: calls
// f(fields, birth, death) with the values of the year fields as yearValue() reads them. The text
// must be followed by a NUL and then by 8 more readable bytes, as a ListReader's pieces are.
template <typename F>
bool forEachLifetime(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const std::size_t nul = std::size_t(text.size());
    return forEachLineSpan(text, [&](const LineSpan &line) { lifetimeOfLine(text.data(), nul, line, f); });
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it.
RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name);
