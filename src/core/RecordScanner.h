// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"

#include <QtCore/QByteArrayView>

#include <bit>
#include <cstddef>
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
void stopMasks(const unsigned char *p, std::size_t blocks, StopMasks *out);

// The first stop byte (semicolon, CR, LF, NUL) at or after p; the NUL at end stops it.
const unsigned char *findStop(const unsigned char *p, const unsigned char *end);

// The masks of a text's blocks in order, made a chunk at a time. Past the text's NUL every bit is
// clear; the block that holds the NUL is copied so nothing past it is read.
class MaskStream final
{
public:
    MaskStream(const unsigned char *base, std::size_t sizeWithNul)
        : m_base(base)
        , m_size(sizeWithNul)
    { }
    StopMasks block(std::size_t index)
    {
        if (index - m_first >= m_count)
            fill(index);
        return m_masks[index - m_first];
    }

private:
    void fill(std::size_t index);

    const unsigned char *m_base;
    std::size_t m_size;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    StopMasks m_masks[ChunkBlocks];
};

// The 64 bits from bit offset (below 128) of the 128-bit value high:low.
inline quint64 shiftedPair(quint64 low, quint64 high, unsigned offset)
{
    // Two shifts each way, so that no shift is by 64 or more and nothing depends on a branch.
    const unsigned inLow = offset & (BlockSize - 1);
    const quint64 fromLow = low >> inLow | (high << 1) << (BlockSize - 1 - inLow);
    const quint64 fromHigh = high >> inLow;
    return offset < BlockSize ? fromLow : fromHigh;
}

// The record of one line of any length, stop by stop; returns where its line ends.
std::size_t cutLongRecord(const unsigned char *base, std::size_t start, std::size_t nul, RecordFields &fields);

// One line as the walk below finds it: its bytes from start to end, where end is its LF, its
// lone CR or the NUL; the semicolons of the block that holds its end, and of the block before.
struct LineSpan
{
    std::size_t start;
    std::size_t end;
    std::size_t blockStart; // of the block that holds end
    quint64 semicolons;
    quint64 previousSemicolons;
};

// The walk forEachLine and forEachRecord share: calls g(line) for every line. The lines are found
// from the block masks' line ends alone, never from the bytes of the line before, so the
// processor can work on several lines at once. A CR before an LF ends nothing: the LF ends the
// line, and the CR is its last byte here. Returns true when a NUL cut the text short.
template <typename G>
bool forEachLineSpan(QByteArrayView text, G &&g)
{
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    if (!base)
        return false;
    const std::size_t nul = std::size_t(text.size());
    if (base[0] == '\0')
        return nul != 0;
    MaskStream masks(base, nul + 1);
    LineSpan line{0, 0, 0, 0, 0};
    for (;; line.blockStart += BlockSize) {
        const StopMasks block = masks.block(line.blockStart / BlockSize);
        line.semicolons = block.semicolons;
        for (quint64 ends = block.ends & ~block.crBeforeLf; ends != 0; ends &= ends - 1) {
            line.end = line.blockStart + std::size_t(std::countr_zero(ends));
            const bool textEnds = base[line.end] == '\0';
            if (textEnds && line.end == line.start)
                return line.end != nul; // nothing after the last line end
            g(std::as_const(line));
            if (textEnds)
                return line.end != nul;
            line.start = line.end + 1;
        }
        line.previousSemicolons = block.semicolons;
    }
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

// forEachLine and the cutting of each line into fields in one pass over the bytes, for the
// queries that read every line of six files: calls f(fields) for every line. A line's fields
// come from a window over two blocks' semicolons; a line of 64 bytes or more is cut stop by
// stop. Returns true when a NUL cut the text short, as forEachLine does.
template <typename F>
bool forEachRecord(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t nul = std::size_t(text.size());
    return forEachLineSpan(text, [&](const LineSpan &line) {
        RecordFields fields;
        const std::size_t length = line.end - line.start;
        if (length < BlockSize) {
            // The line starts in this block or the one before: its semicolons, from bit 0 on.
            const unsigned offset = unsigned(line.start + BlockSize - line.blockStart);
            quint64 semicolons = shiftedPair(line.previousSemicolons, line.semicolons, offset);
            semicolons &= (quint64(1) << length) - 1;
            const char *const start = text.data() + line.start;
            unsigned fieldStart = 0;
            QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
            for (int i = 0; i < 3 && semicolons != 0; ++i, semicolons &= semicolons - 1) {
                const unsigned semicolon = unsigned(std::countr_zero(semicolons));
                *targets[i] = QByteArrayView(start + fieldStart, qsizetype(semicolon - fieldStart));
                fieldStart = semicolon + 1;
            }
        } else {
            cutLongRecord(base, line.start, nul, fields);
        }
        f(fields);
    });
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it.
RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name);
