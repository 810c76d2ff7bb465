// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"

#include <QtCore/QByteArrayView>

#include <bit>
#include <cstddef>

// Reading a list file's bytes line by line and record by record. Every text given here must be
// followed by a NUL byte, as the bytes of a QByteArray or a FileBuffer are: the scanners stop at
// it without a bounds check of their own.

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

} // namespace RecordScannerDetail

// Calls f(line) for every line. A line ends at CR, LF or NUL; after it one CR, then one LF, are
// skipped. A last line without terminator still counts. The first NUL ends the text. Returns
// true when a NUL cut the text short. Line ends are found 64 bytes at a time.
template <typename F>
bool forEachLine(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    if (!base)
        return false;
    const std::size_t nul = std::size_t(text.size());
    if (base[0] == '\0')
        return nul != 0;
    MaskStream masks(base, nul + 1);
    std::size_t lineStart = 0;
    for (std::size_t block = 0;; block += BlockSize) {
        // As in forEachRecord, an LF after a CR ends the line, found from the masks alone.
        const StopMasks stops = masks.block(block / BlockSize);
        for (quint64 ends = stops.ends & ~stops.crBeforeLf; ends != 0; ends &= ends - 1) {
            const std::size_t at = block + std::size_t(std::countr_zero(ends));
            if (base[at] == '\0') {
                if (at != lineStart)
                    f(QByteArrayView(text.data() + lineStart, qsizetype(at - lineStart)));
                return at != nul;
            }
            const bool afterCr = at != lineStart && base[at] == '\n' && base[at - 1] == '\r';
            f(QByteArrayView(text.data() + lineStart, qsizetype(at - lineStart - afterCr)));
            lineStart = at + 1;
        }
    }
}

// forEachLine and the cutting of each line into fields in one pass over the bytes, for the
// queries that read every line of six files: calls f(fields) for every line. The lines are
// found from the block masks' line ends alone, never from the bytes of the line before, so the
// processor can work on several lines at once. A CR before an LF ends nothing here: the LF ends
// the line, and the CR, after the last semicolon, is in no field. A line's fields come from a
// window over two blocks' semicolons; a line of 64 bytes or more is cut stop by stop. Returns
// true when a NUL cut the text short, as forEachLine does.
template <typename F>
bool forEachRecord(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    if (!base)
        return false;
    const std::size_t nul = std::size_t(text.size());
    if (base[0] == '\0')
        return nul != 0;
    MaskStream masks(base, nul + 1);
    std::size_t lineStart = 0;
    quint64 previousSemicolons = 0;
    for (std::size_t blockStart = 0;; blockStart += BlockSize) {
        const StopMasks block = masks.block(blockStart / BlockSize);
        for (quint64 ends = block.ends & ~block.crBeforeLf; ends != 0; ends &= ends - 1) {
            const std::size_t at = blockStart + std::size_t(std::countr_zero(ends));
            const bool textEnds = base[at] == '\0';
            if (textEnds && at == lineStart)
                return at != nul; // nothing after the last line end
            RecordFields fields;
            const std::size_t length = at - lineStart;
            if (length < BlockSize) {
                // The line starts in this block or the one before: its semicolons, from bit 0 on.
                const unsigned offset = unsigned(lineStart + BlockSize - blockStart);
                quint64 semicolons = shiftedPair(previousSemicolons, block.semicolons, offset);
                semicolons &= (quint64(1) << length) - 1;
                const char *const line = text.data() + lineStart;
                unsigned fieldStart = 0;
                QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
                for (int i = 0; i < 3 && semicolons != 0; ++i, semicolons &= semicolons - 1) {
                    const unsigned semicolon = unsigned(std::countr_zero(semicolons));
                    *targets[i] = QByteArrayView(line + fieldStart, qsizetype(semicolon - fieldStart));
                    fieldStart = semicolon + 1;
                }
            } else {
                cutLongRecord(base, lineStart, nul, fields);
            }
            f(fields);
            if (textEnds)
                return at != nul;
            lineStart = at + 1;
        }
        previousSemicolons = block.semicolons;
    }
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it.
RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name);
