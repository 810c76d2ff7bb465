// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFind.h"

#include "ListFileError.h"
#include "ListReader.h"
#include "PieceFind.h"
#include "TwoThreads.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t ArenaBlock = std::size_t{1} << 20;

// The bytes of the hits, in blocks that never move, so a hit may point into them.
class ByteArena final
{
public:
    const char *add(QByteArrayView first, QByteArrayView second)
    {
        const std::size_t size = std::size_t(first.size() + second.size());
        if (m_blocks.empty() || m_used + size > m_blockSize) {
            m_blockSize = std::max(size, ArenaBlock);
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_blockSize));
            m_used = 0;
        }
        char *const start = m_blocks.back().get() + m_used;
        std::copy(first.begin(), first.end(), start);
        std::copy(second.begin(), second.end(), start + first.size());
        m_used += size;
        return start;
    }

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_blockSize = 0;
    std::size_t m_used = 0;
};

// The first eight bytes of a folded name as a number that orders as the bytes do: most names
// differ there, so a comparison rarely reads further.
quint64 leadingKey(QByteArrayView folded)
{
    std::array<char, sizeof(quint64)> bytes{};
    std::memcpy(bytes.data(), folded.data(), std::min(bytes.size(), std::size_t(folded.size())));
    return qFromBigEndian<quint64>(bytes.data());
}

} // namespace

// One hit: its line and folded name side by side in a list's arena.
struct ListFind::Found
{
    quint64 leading;
    const char *bytes;
    qint32 lineSize;
    qint32 foldedSize;
    quint8 list; // index into m_lists
    bool prefix;

    QByteArrayView folded() const { return {bytes + lineSize, foldedSize}; }
};

struct ListFind::ListHits
{
    ArtistCategory category;
    ByteArena arena;
    std::vector<Found> found; // in the order of the lines

    void find(ListReader &reader, PieceFind &search, quint8 list);
};

ListFind::ListFind(QStringView text)
{
    const QByteArray key = ArtistSearch::fold(text.trimmed()).toUtf8();
    if (key.isEmpty() || key.contains('\n'))
        return; // no name holds a line break, and every name holds nothing
    std::array<std::optional<ListReadFailure>, CategoryCount> failures;
    for (const ArtistCategory category : AllCategories) {
        if (QFileInfo::exists(listFileName(category)))
            m_lists.push_back(std::make_unique<ListHits>(ListHits{category, {}, {}}));
    }
    std::array<ListReader, 2> readers;
    std::array<PieceFind, 2> searches{PieceFind(key), PieceFind(key)};
    shareOutOnTwoThreads(m_lists.size(), [&](std::size_t worker, std::size_t index) {
        ListHits &list = *m_lists[index];
        try {
            readers[worker].open(listFileName(list.category));
            list.find(readers[worker], searches[worker], quint8(index));
        } catch (const ListFileError &error) {
            list.found.clear();
            failures[std::size_t(categoryIndex(list.category))] = {list.category, error.message(), error.details()};
        }
    });
    for (const std::optional<ListReadFailure> &failure : failures) {
        if (failure)
            m_failures.push_back(*failure);
    }
    std::size_t total = 0;
    for (const std::unique_ptr<ListHits> &list : m_lists)
        total += list->found.size();
    m_order.reserve(total);
    for (const std::unique_ptr<ListHits> &list : m_lists) {
        m_order.insert(m_order.end(), list->found.begin(), list->found.end());
        std::vector<Found>().swap(list->found);
    }
    // Stable: equal names keep the order of the lists and of their lines.
    std::stable_sort(m_order.begin(), m_order.end(), [](const Found &a, const Found &b) {
        if (a.prefix != b.prefix)
            return a.prefix;
        if (a.leading != b.leading)
            return a.leading < b.leading;
        return a.folded() < b.folded();
    });
}

ListFind::~ListFind() = default;

qsizetype ListFind::size() const
{
    return qsizetype(m_order.size());
}

ListFind::Hit ListFind::at(qsizetype index) const
{
    const Found &found = m_order[std::size_t(index)];
    return {m_lists[found.list]->category, QByteArrayView(found.bytes, found.lineSize), found.prefix};
}

void ListFind::ListHits::find(ListReader &reader, PieceFind &search, quint8 list)
{
    std::vector<PieceFind::Hit> hits;
    for (QByteArrayView piece; reader.next(piece);) {
        const bool cut = search.find(piece, hits);
        for (const PieceFind::Hit &hit : hits) {
            found.push_back({leadingKey(hit.folded), arena.add(hit.line, hit.folded), qint32(hit.line.size()),
                             qint32(hit.folded.size()), list, hit.prefix});
        }
        if (cut)
            return; // a NUL ends the list
    }
}
