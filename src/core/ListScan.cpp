// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListScan.h"

#include "RecordFormat.h"
#include "RecordScanner.h"
#include "scan/ByteSearch.h"

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cstring>

namespace {

// Where a scan's hits go: into the blocks, and as lines onto the list.
class HitWriter final : public Scan::HitSink
{
public:
    HitWriter(HitBlocks &blocks, ResultList &results)
        : m_blocks(blocks)
        , m_results(results)
    { }

    void hit(const RecordFields &fields) override { m_blocks.append(m_results, fields); }

private:
    HitBlocks &m_blocks;
    ResultList &m_results;
};

} // namespace

std::size_t ListScan::openList(ArtistCategory category)
{
    m_reader.open(listFileName(category));
    return m_reader.sizeWhenOpened();
}

void ListScan::openSameList(const ListScan &other, std::size_t from)
{
    m_reader.openSame(other.m_reader, from);
}

ListScan::NamedRecord ListScan::lastNamedBetween(QByteArrayView fieldAndSemicolon, std::size_t from, std::size_t to)
{
    // "name;" at a line's start, found with findText(): far quicker than cutting every line.
    NamedRecord found;
    for (QByteArrayView piece; m_reader.next(piece);) {
        const std::size_t offset = m_reader.pieceOffset();
        if (offset >= to)
            break;
        const auto *const nul = static_cast<const char *>(std::memchr(piece.data(), '\0', std::size_t(piece.size())));
        const char *const end = nul ? nul : piece.end(); // the first NUL ends the list
        const std::size_t skipped = from > offset ? from - offset : 0;
        const char *const first = piece.data() + std::min(skipped, std::size_t(piece.size()));
        const char *const limit = to - offset < std::size_t(piece.size()) ? piece.data() + (to - offset) : piece.end();
        const char *last = nullptr;
        for (const char *at = first; at < end; ++at) {
            at = findText(at, end, fieldAndSemicolon);
            if (!at || at >= limit)
                break;
            // A piece starts a line; where the later half starts, the search starts a byte after it.
            if (at == piece.data() || at[-1] == '\n' || at[-1] == '\r')
                last = at;
        }
        if (last) {
            const QByteArrayView line(last, qsizetype(std::strcspn(last, "\r\n"))); // or up to the NUL
            found.span = YearSpan{yearValue(ExtractField(2, line)), yearValue(ExtractField(3, line))};
        }
        if (nul) {
            found.firstNul = offset + std::size_t(nul - piece.data());
            break;
        }
    }
    return found;
}

YearSpan ListScan::lastSpanOfRecordsNamed(QByteArrayView name)
{
    YearSpan span;
    for (QByteArrayView piece; m_reader.next(piece);) {
        const bool cut = forEachLifetime(piece, [&](const RecordFields &fields, qint32 birth, qint32 death) {
            if (fields.name == name)
                span = {birth, death};
        });
        if (cut)
            break; // a NUL ends the list
    }
    return span;
}

void ListScan::fill(ArtistCategory category, YearSpan span, ResultList &results)
{
    openList(category);
    // The hits go to a list held on this thread's stack: the caller's lists lie side by side, and
    // two threads appending to neighbours would pass one cache line back and forth at every hit.
    ResultList hits;
    hits.swap(results);
    const auto giveBack = qScopeGuard([&] { results.swap(hits); });
    // Read once per list: the path may be changed while another thread is in the middle of one.
    const Scan::HitScan scan = Scan::hitScanFor(scanPath());
    m_lastPath = scan.path;
    HitWriter writer(m_hits, hits);
    for (QByteArrayView piece; m_reader.next(piece);) {
        if (scan.scanPiece(piece, category, span, writer))
            break; // a NUL ends the list
    }
}
