// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StopMasks.h"

#include <bit>
#include <cstring>

namespace Scan {

inline constexpr std::size_t ChunkBlocks = 32; // masks made per fill(): 2 KiB of text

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

} // namespace Scan
