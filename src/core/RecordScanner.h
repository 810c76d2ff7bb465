// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"

#include <QtCore/QByteArrayView>

#include <cstddef>

// Reading a list file's bytes line by line and record by record. Every text given here must be
// followed by a NUL byte, as the bytes of a QByteArray or a FileBuffer are: the scanners stop at
// it without a bounds check of their own.

namespace RecordScannerDetail {

inline constexpr std::size_t BlockSize = 64;
inline constexpr std::size_t ChunkBlocks = 32; // masks made per call: 2 KiB of text

// One bit per byte of a 64-byte block: its semicolons, and the bytes that end a line (CR, LF, NUL).
struct StopMasks
{
    quint64 semicolons = 0;
    quint64 ends = 0;
};

// The masks of `blocks` whole blocks at p, one way each. The wide one exists where the processor
// has AVX2; hasWidePath() tells. stopMasks() calls the one chosen for this processor.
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

// The 64 bits of a mask pair that start at offset in the first block.
inline quint64 window(quint64 first, quint64 second, unsigned offset)
{
    return offset == 0 ? first : first >> offset | second << (BlockSize - offset);
}

// Where the next line starts after the line end at `at` (a CR LF pair is one end); at itself for
// a NUL. The text ends where this lands on a NUL.
inline std::size_t afterLineEnd(const unsigned char *base, std::size_t at)
{
    const unsigned char c = base[at];
    if (c == '\0')
        return at;
    const std::size_t next = at + 1;
    return c == '\r' && base[next] == '\n' ? next + 1 : next;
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
        for (quint64 ends = masks.block(block / BlockSize).ends; ends != 0; ends &= ends - 1) {
            const std::size_t at = block + std::size_t(__builtin_ctzll(ends));
            if (at < lineStart)
                continue; // the LF of a CR LF pair, already passed over
            f(QByteArrayView(text.data() + lineStart, qsizetype(at - lineStart)));
            lineStart = afterLineEnd(base, at);
            if (base[lineStart] == '\0')
                return lineStart != nul;
        }
    }
}

// forEachLine and the cutting of each line into fields in one pass over the bytes, for the
// queries that read every line of six files: calls f(fields) for every line. Each line's stops
// come from a 64-bit window over the block masks: a few bit operations a line, whatever its
// number of semicolons; a line of 64 bytes or more is cut stop by stop.
template <typename F>
void forEachRecord(QByteArrayView text, F &&f)
{
    using namespace RecordScannerDetail;
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    if (!base || base[0] == '\0')
        return;
    const std::size_t nul = std::size_t(text.size());
    MaskStream masks(base, nul + 1);
    std::size_t lineStart = 0, block = 0;
    StopMasks current = masks.block(0), following = masks.block(1);
    for (;;) {
        const unsigned offset = unsigned(lineStart % BlockSize);
        const quint64 ends = window(current.ends, following.ends, offset);
        RecordFields fields;
        std::size_t at;
        if (ends != 0) {
            const unsigned length = unsigned(__builtin_ctzll(ends));
            quint64 semicolons = window(current.semicolons, following.semicolons, offset);
            semicolons &= (quint64(1) << length) - 1;
            const char *const line = text.data() + lineStart;
            unsigned fieldStart = 0;
            QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
            for (int i = 0; i < 3 && semicolons != 0; ++i, semicolons &= semicolons - 1) {
                const unsigned semicolon = unsigned(__builtin_ctzll(semicolons));
                *targets[i] = QByteArrayView(line + fieldStart, qsizetype(semicolon - fieldStart));
                fieldStart = semicolon + 1;
            }
            at = lineStart + length;
        } else {
            at = cutLongRecord(base, lineStart, nul, fields);
        }
        f(fields);
        lineStart = afterLineEnd(base, at);
        if (base[lineStart] == '\0')
            return;
        const std::size_t lineBlock = lineStart / BlockSize;
        if (lineBlock == block + 1) {
            current = following;
            following = masks.block(lineBlock + 1);
        } else if (lineBlock != block) {
            current = masks.block(lineBlock);
            following = masks.block(lineBlock + 1);
        }
        block = lineBlock;
    }
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it.
RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name);
