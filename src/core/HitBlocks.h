// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"
#include "ResultLine.h"

#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

// The room a query writes its hits into: blocks that thousands of result lines share, one
// allocation for all of them. A block lives as long as any line in it, and is written again once
// none is left, so a query that follows the last one takes no fresh memory. Each thread of a
// query has its own.
class HitBlocks final
{
public:
    // Appends the result line of a hit, written into the current block. The fields must stand in
    // a text with at least 64 readable bytes from the name's start, as a ListReader's pieces have.
    void append(ResultList &results, const RecordFields &fields);

private:
    // Makes m_block one with room for size bytes.
    void takeBlock(qsizetype size);

    std::shared_ptr<char[]> m_block; // shared with the lines written into it
    qsizetype m_blockSize = 0;
    qsizetype m_used = 0;
    // Full blocks, written again once no line holds them: fresh memory costs a page fault every
    // 4 KiB, which a query with many hits feels.
    std::vector<std::shared_ptr<char[]>> m_spare;
};
