// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameList.h"

#include "FileBuffer.h"
#include "RecordScanner.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

using namespace RecordScannerDetail;

namespace {

// A name this short is copied with one fixed-size copy, past its end into the slack: any name
// that a 64-bit window holds.
constexpr std::size_t ShortName = BlockSize;
constexpr std::size_t NameSlack = 64;
static_assert(ShortName <= FileChunks::ChunkSlack && ShortName <= NameSlack);
// A first guess at the number of lines, grown when wrong.
constexpr std::size_t ShortestTypicalLine = 16;

} // namespace

// Cuts the names out of a list's bytes chunk by chunk, with forEachLine's rules for lines: CR,
// LF, a CR LF pair or NUL ends a line, the first NUL ends the text, and a last line without an
// end counts. A name is the text before its line's first semicolon, empty when it has none.
class NameCutter final
{
public:
    NameCutter(NameList &list, std::size_t expectedSize)
        : m_list(list)
    {
        list.m_names.reserve(expectedSize + NameSlack);
        list.m_ends.reserve((expectedSize / ShortestTypicalLine + 1) * sizeof(quint32));
    }
    // Every chunk must be followed by FileChunks::ChunkSlack readable bytes.
    void feed(QByteArrayView chunk);
    void finish();

private:
    void cutWholeLines();
    // Where the first semicolon at or after start is, if before stop; stop when there is none.
    std::size_t firstSemicolon(std::size_t start, std::size_t stop) const
    {
        if (stop - start >= BlockSize)
            return firstSemicolonFar(start, stop);
        const std::size_t block = start / BlockSize;
        const quint64 semicolons
            = shiftedPair(m_masks[block].semicolons, m_masks[block + 1].semicolons, unsigned(start % BlockSize))
            & ((quint64(1) << (stop - start)) - 1);
        return semicolons == 0 ? stop : start + std::size_t(__builtin_ctzll(semicolons));
    }
    std::size_t firstSemicolonFar(std::size_t start, std::size_t stop) const;
    void scanBlock(std::size_t base, std::size_t limit, StopMasks masks);
    void appendName(std::size_t from, std::size_t size);
    void endLine();
    // Packs the ends into groups where the names allow; returns the bytes they then take.
    std::size_t groupEnds();

    NameList &m_list;
    std::vector<StopMasks> m_masks; // one pair a block of the chunk
    const unsigned char *m_chunk = nullptr;
    std::size_t m_chunkSize = 0;
    std::size_t m_pos = 0; // in the chunk: where scanning goes on
    std::size_t m_used = 0; // name bytes written
    std::size_t m_lineStart = 0; // name bytes before the current line's
    bool m_inName = true; // no semicolon yet on this line
    bool m_lineOpen = false; // the current line has bytes
    bool m_skipLf = false; // the last chunk ended with a CR that ended a line
    bool m_ended = false; // a NUL ended the text
};

void NameCutter::feed(QByteArrayView chunk)
{
    if (m_ended || chunk.isEmpty())
        return;
    m_chunk = reinterpret_cast<const unsigned char *>(chunk.data());
    m_chunkSize = std::size_t(chunk.size());
    m_list.m_names.reserve(m_used + m_chunkSize + NameSlack);
    m_list.m_ends.reserve((std::size_t(m_list.m_count) + m_chunkSize + 1) * sizeof(quint32));
    m_pos = std::exchange(m_skipLf, false) && m_chunk[0] == '\n' ? 1 : 0;

    // The last block may reach into the slack: its bits past the chunk are cleared. One more
    // empty block lets a line's 64-bit window always read two.
    const std::size_t blocks = (m_chunkSize + BlockSize - 1) / BlockSize;
    m_masks.resize(blocks + 1);
    stopMasks(m_chunk, blocks, m_masks.data());
    if (const std::size_t tail = m_chunkSize % BlockSize; tail != 0) {
        const quint64 valid = (quint64(1) << tail) - 1;
        m_masks[blocks - 1] = {m_masks[blocks - 1].semicolons & valid, m_masks[blocks - 1].ends & valid};
    }
    m_masks[blocks] = {};

    while (m_pos < m_chunkSize && !m_ended) {
        if (m_inName && !m_lineOpen)
            cutWholeLines();
        if (m_pos < m_chunkSize && !m_ended) {
            const std::size_t base = m_pos / BlockSize * BlockSize;
            scanBlock(base, std::min(base + BlockSize, m_chunkSize), m_masks[base / BlockSize]);
        }
    }
}

// firstSemicolon() for a line of a block or more.
std::size_t NameCutter::firstSemicolonFar(std::size_t start, std::size_t stop) const
{
    std::size_t block = start / BlockSize;
    quint64 semicolons = m_masks[block].semicolons & (~quint64(0) << (start % BlockSize));
    for (; block * BlockSize < stop; semicolons = m_masks[++block].semicolons) {
        if (semicolons != 0)
            return std::min(stop, block * BlockSize + std::size_t(__builtin_ctzll(semicolons)));
    }
    return stop;
}

void NameCutter::cutWholeLines()
{
    // Every line that ends in this chunk, its end found in the masks' bits and its first
    // semicolon in a window over them. Locals, as the compiler cannot tell the names' bytes
    // from the members.
    const unsigned char *const chunk = m_chunk;
    char *const names = m_list.m_names.data();
    auto *const ends = reinterpret_cast<quint32 *>(m_list.m_ends.data());
    std::size_t pos = m_pos, used = m_used, longest = std::size_t(m_list.m_longest);
    qsizetype count = m_list.m_count;
    const std::size_t blocks = m_masks.size() - 1;
    bool stopped = false;
    for (std::size_t block = pos / BlockSize; block < blocks && !stopped; ++block) {
        const std::size_t base = block * BlockSize;
        for (quint64 stops = m_masks[block].ends; stops != 0; stops &= stops - 1) {
            const std::size_t at = base + std::size_t(__builtin_ctzll(stops));
            if (at < pos)
                continue; // before the line, or the LF of a CR LF pair
            const unsigned char c = chunk[at];
            if (c == '\0' || (c == '\r' && at + 1 == m_chunkSize)) {
                stopped = true; // left to the byte-by-byte way
                break;
            }
            const std::size_t semicolon = firstSemicolon(pos, at);
            const std::size_t name = semicolon == at ? 0 : semicolon - pos;
            if (name <= ShortName)
                std::memcpy(names + used, chunk + pos, ShortName);
            else
                std::memcpy(names + used, chunk + pos, name);
            used += name;
            ends[count++] = quint32(used);
            longest = std::max(longest, name);
            pos = at + 1 + std::size_t(c == '\r' && chunk[at + 1] == '\n');
        }
    }
    m_pos = pos;
    m_used = m_lineStart = used;
    m_list.m_longest = qsizetype(longest);
    m_list.m_count = count;
}

void NameCutter::scanBlock(std::size_t base, std::size_t limit, StopMasks masks)
{
    while (m_pos < limit) {
        const quint64 from = ~quint64(0) << (m_pos - base);
        const quint64 events = (m_inName ? masks.semicolons | masks.ends : masks.ends) & from;
        const std::size_t at = events == 0 ? limit : base + std::size_t(__builtin_ctzll(events));
        if (m_inName)
            appendName(m_pos, at - m_pos);
        m_lineOpen = m_lineOpen || at > m_pos;
        if (events == 0) {
            m_pos = limit;
            return;
        }
        const unsigned char c = m_chunk[at];
        m_pos = at + 1;
        if (c == ';') {
            m_inName = false;
            m_lineOpen = true;
        } else if (c == '\0') {
            if (m_lineOpen)
                endLine();
            m_ended = true;
            return;
        } else {
            endLine();
            if (c == '\r' && m_pos == m_chunkSize)
                m_skipLf = true;
            else if (c == '\r' && m_chunk[m_pos] == '\n')
                ++m_pos;
        }
    }
}

void NameCutter::appendName(std::size_t from, std::size_t size)
{
    char *const to = m_list.m_names.data() + m_used;
    if (size <= ShortName)
        std::memcpy(to, m_chunk + from, ShortName);
    else
        std::memcpy(to, m_chunk + from, size);
    m_used += size;
}

void NameCutter::endLine()
{
    if (m_inName)
        m_used = m_lineStart; // no semicolon: no name
    reinterpret_cast<quint32 *>(m_list.m_ends.data())[m_list.m_count++] = quint32(m_used);
    m_list.m_longest = std::max(m_list.m_longest, qsizetype(m_used - m_lineStart));
    m_lineStart = m_used;
    m_inName = true;
    m_lineOpen = false;
}

void NameCutter::finish()
{
    if (m_lineOpen && !m_ended)
        endLine();
    m_list.m_names.shrinkTo(m_used);
    m_list.m_ends.shrinkTo(groupEnds());
}

std::size_t NameCutter::groupEnds()
{
    const auto count = std::size_t(m_list.m_count);
    if (m_list.m_longest > NameList::MaxGroupedName)
        return count * sizeof(quint32);
    // In place: a group is written over the ends it was made from and those before them.
    constexpr auto GroupSize = std::size_t(NameList::GroupSize);
    static_assert(sizeof(NameList::EndGroup) <= GroupSize * sizeof(quint32));
    char *const data = m_list.m_ends.data();
    quint32 previous = 0;
    std::size_t groups = 0;
    for (std::size_t first = 0; first < count; first += GroupSize, ++groups) {
        quint32 ends[GroupSize] = {};
        std::memcpy(ends, data + first * sizeof(quint32), std::min(GroupSize, count - first) * sizeof(quint32));
        NameList::EndGroup group{previous, {}};
        for (std::size_t k = 0; k < GroupSize && first + k < count; ++k)
            group.ends[k] = quint16(ends[k] - previous);
        previous = ends[std::min(GroupSize, count - first) - 1];
        std::memcpy(data + groups * sizeof group, &group, sizeof group);
    }
    m_list.m_grouped = true;
    return groups * sizeof(NameList::EndGroup);
}

NameList::NameList(const QString &fileName)
{
    // The name ends are 32-bit offsets: a larger list is refused before it is read.
    constexpr std::size_t MaxSize = std::numeric_limits<quint32>::max() - 1;
    FileChunks file(fileName, MaxSize);
    NameCutter cutter(*this, file.sizeWhenOpened());
    for (QByteArrayView chunk = file.next(); !chunk.isEmpty(); chunk = file.next())
        cutter.feed(chunk);
    cutter.finish();
}

NameList NameList::fromNames(const QByteArrayList &names)
{
    QByteArray text;
    for (const QByteArray &name : names)
        text += name + ";\n";
    const qsizetype size = text.size();
    text.append(qsizetype(FileChunks::ChunkSlack), '\0');
    NameList list;
    NameCutter cutter(list, std::size_t(size));
    cutter.feed(QByteArrayView(text).first(size));
    cutter.finish();
    return list;
}

QByteArrayList NameList::toList() const
{
    QByteArrayList list;
    list.reserve(size());
    for (const QByteArrayView name : *this)
        list.append(name.toByteArray());
    return list;
}
