// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineMasks.h"

#include <algorithm>

namespace Scan {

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

} // namespace Scan
