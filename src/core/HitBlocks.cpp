// SPDX-License-Identifier: GPL-3.0-or-later
#include "HitBlocks.h"

#include "ListReader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

// Hits are written into blocks of this size: one allocation for thousands of them.
constexpr qsizetype BlockSize = qsizetype{256} * 1024;
// Spare blocks kept at most: 64 MiB, so that one huge answer does not hold its memory for good.
constexpr std::size_t MaxSpareBlocks = 256;
// A hit shorter than this is copied as one block of this size.
constexpr qsizetype ShortHit = 64;
static_assert(ShortHit <= qsizetype(ListReader::Slack));

// Whether no line holds the block any more, so it may be written again. The acquire pairs with
// the release of the last line that let go of it, on whichever thread, so its reads came first.
bool unused(const std::shared_ptr<char[]> &block)
{
    if (block.use_count() != 1)
        return false;
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}

} // namespace

void HitBlocks::takeBlock(qsizetype size)
{
    if (m_blockSize == BlockSize) {
        if (m_spare.size() == MaxSpareBlocks)
            m_spare.erase(m_spare.begin());
        m_spare.push_back(std::move(m_block));
    }
    m_block.reset();
    if (size <= BlockSize) {
        const auto free = std::find_if(m_spare.begin(), m_spare.end(), unused);
        if (free != m_spare.end()) {
            m_block = std::move(*free);
            m_spare.erase(free);
        }
    }
    m_blockSize = m_block ? BlockSize : std::max(BlockSize, size);
    if (!m_block)
        m_block = std::make_shared_for_overwrite<char[]>(std::size_t(m_blockSize));
    m_used = 0;
}

void HitBlocks::append(ResultList &results, const RecordFields &fields)
{
    const qsizetype size = recordTextSize(fields);
    if (m_blockSize - m_used < std::max(size + 1, ShortHit))
        takeBlock(std::max(size + 1, ShortHit));
    char *const start = m_block.get() + m_used;
    // An empty line's fields are null, as are the fields a line lacks: no arithmetic on those.
    const char *const text = fields.name.data();
    if (size < ShortHit && text && fields.birth.data() == text + fields.name.size() + 1
        && fields.death.data() == fields.birth.data() + fields.birth.size() + 1) {
        // The fields as they stand in the line, one fixed-size copy: the piece has room to read past
        // them, and the block to write past them.
        std::memcpy(start, text, ShortHit);
        start[fields.name.size()] = ' ';
        start[fields.name.size() + 1 + fields.birth.size()] = '-';
        start[size] = '\0';
    } else {
        *writeRecordText(start, fields) = '\0';
    }
    m_used += size + 1;
    // A pointer into the block that shares its ownership: one more reference, not an allocation.
    results.emplaceBack(std::shared_ptr<const char[]>(m_block, start), fields.name.size(), fields.birth.size(),
                        fields.death.size());
}
