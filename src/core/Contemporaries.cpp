// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contemporaries.h"

#include "ListEncoding.h"
#include "NameMatching.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "TwoThreads.h"

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// Whether a name can be a line's first field whole: nothing in it would end the field or the
// line before its end.
bool canBeFirstField(QByteArrayView name)
{
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == ';' || c == '\r' || c == '\n' || c == '\0';
    });
}

// forEachLifetime over the rest of the list the reader has open, piece by piece.
template <typename F>
void forEachLifetimeRead(ListReader &reader, F &&f)
{
    for (QByteArrayView piece; reader.next(piece);) {
        if (forEachLifetime(piece, f))
            return; // a NUL ends the list
    }
}

// The hits of the rest of the list the reader has open, handed to hit(fields).
template <bool Photographers, typename Hit>
void scanForHits(ListReader &reader, YearSpan span, Hit &&hit)
{
    forEachLifetimeRead(reader, [&](const RecordFields &fields, qint32 birth, qint32 death) {
        if (spanMatches(Photographers, span, birth, death))
            hit(fields);
    });
}

#if defined(__x86_64__)
// scanForHits() made again with the shifts and bit operations of processors that have BMI2:
// about 6 % quicker, as every line takes several shifts by amounts known only at run time.
template <bool Photographers, typename Hit>
__attribute__((target("avx2,bmi,bmi2"), flatten)) void scanForHitsWide(ListReader &reader, YearSpan span, Hit &&hit)
{
    scanForHits<Photographers>(reader, span, hit);
}
#endif

} // namespace

ResultLine::ResultLine(QByteArrayView name, QByteArrayView birth, QByteArrayView death)
    : m_nameSize(name.size())
    , m_birthSize(birth.size())
{
    m_text.reserve(name.size() + birth.size() + death.size() + 2);
    m_text.append(name).append(' ').append(birth).append('-').append(death);
}

QString ResultLine::text() const
{
    return decodeListText(m_text);
}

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
    forEachLifetimeRead(m_reader, [&](const RecordFields &fields, qint32 birth, qint32 death) {
        if (fields.name == name)
            span = {birth, death};
    });
    return span;
}

namespace {

// Hits are written into blocks of this size: one allocation for thousands of them.
constexpr qsizetype HitBlockSize = 256 * 1024;
// Spare blocks kept at most: 64 MiB, so that one huge answer does not hold its memory for good.
constexpr std::size_t MaxSpareBlocks = 256;
// A list from this size on is searched for an artist on two threads: below, starting one costs
// more than it saves.
constexpr std::size_t TwoThreadSearchSize = 1024 * 1024;
// A hit shorter than this is copied as one block of this size.
constexpr qsizetype ShortHit = 64;
static_assert(ShortHit <= qsizetype(ListReader::Slack));

} // namespace

void ListScan::takeHitBlock(qsizetype size)
{
    // A full block stays alive as long as lines that point into it.
    if (m_hits.size() == HitBlockSize) {
        if (m_spareBlocks.size() == MaxSpareBlocks)
            m_spareBlocks.erase(m_spareBlocks.begin());
        m_spareBlocks.push_back(std::move(m_hits));
    }
    m_hits = QByteArray();
    if (size <= HitBlockSize) {
        const auto free = std::find_if(m_spareBlocks.begin(), m_spareBlocks.end(),
                                       [](const QByteArray &block) { return block.isDetached(); });
        if (free != m_spareBlocks.end()) {
            m_hits = std::move(*free);
            m_spareBlocks.erase(free);
        }
    }
    if (m_hits.isNull())
        m_hits = QByteArray(qMax(HitBlockSize, size), Qt::Uninitialized);
    m_hitsBase = m_hits.data();
    m_hitsUsed = 0;
}

void ListScan::appendHit(ResultList &results, const RecordFields &fields)
{
    const qsizetype size = fields.name.size() + fields.birth.size() + fields.death.size() + 2;
    if (m_hits.size() - m_hitsUsed < qMax(size + 1, ShortHit))
        takeHitBlock(qMax(size + 1, ShortHit));
    char *const start = m_hitsBase + m_hitsUsed;
    const char *const birth = fields.name.data() + fields.name.size() + 1;
    if (size < ShortHit && fields.birth.data() == birth && fields.death.data() == birth + fields.birth.size() + 1) {
        // The fields as they stand in the line, one fixed-size copy: the piece has room to read past
        // them, and the block to write past them.
        std::memcpy(start, fields.name.data(), ShortHit);
        start[fields.name.size()] = ' ';
        start[fields.name.size() + 1 + fields.birth.size()] = '-';
        start[size] = '\0';
    } else {
        char *p = std::copy(fields.name.begin(), fields.name.end(), start);
        *p++ = ' ';
        p = std::copy(fields.birth.begin(), fields.birth.end(), p);
        *p++ = '-';
        p = std::copy(fields.death.begin(), fields.death.end(), p);
        *p = '\0'; // as every QByteArray's data ends
    }
    m_hitsUsed += size + 1;
    // A QByteArray that shares the block: one more reference instead of an allocation.
    QByteArray::DataPointer &block = m_hits.data_ptr();
    block.d_ptr()->ref();
    results.append(ResultLine(QByteArray(QByteArray::DataPointer(block.d_ptr(), start, size)), fields.name.size(),
                              fields.birth.size()));
}

void ListScan::fill(ArtistCategory category, YearSpan span, ResultList &results)
{
    openList(category);
    // The hits go to a list held on this thread's stack: the caller's lists lie side by side, and
    // two threads appending to neighbours would pass one cache line back and forth at every hit.
    ResultList hits;
    hits.swap(results);
    const auto giveBack = qScopeGuard([&] { results.swap(hits); });
    const auto hit = [&](const RecordFields &fields) { appendHit(hits, fields); };
    // The test made once for each kind, so the loop holds its constants in registers.
    const auto fillWith = [&](auto photographers) {
        constexpr bool Photographers = decltype(photographers)::value;
#if defined(__x86_64__)
        if (RecordScannerDetail::hasWideBitPath())
            return scanForHitsWide<Photographers>(m_reader, span, hit);
#endif
        scanForHits<Photographers>(m_reader, span, hit);
    };
    if (category == ArtistCategory::Photographers)
        fillWith(std::true_type());
    else
        fillWith(std::false_type());
}

YearSpan ContemporariesQuery::artistSpan(ArtistCategory category, QByteArrayView name)
{
    // LookupBirthYear and LookupDeathYear in one scan: the last line of that name gives both.
    ListScan &first = m_scans[0];
    const std::size_t size = first.openList(category);
    // A field holds no semicolon, line end or NUL, so only the empty name takes cutting every line.
    if (name.isEmpty())
        return first.lastSpanOfRecordsNamed(name);
    if (!canBeFirstField(name))
        return YearSpan();
    const QByteArray fieldAndSemicolon = name.toByteArray() + ';';
    constexpr auto Everything = std::numeric_limits<std::size_t>::max();
    if (size < TwoThreadSearchSize)
        return first.lastNamedBetween(fieldAndSemicolon, 0, Everything).span.value_or(YearSpan());
    // Each half of the list on a thread of its own. The later half's last match wins, unless a
    // NUL in the first half ends the list before it.
    const std::size_t middle = size / 2;
    m_scans[1].openSameList(first, middle - 1); // the byte before tells whether a line starts at middle
    std::array<ListScan::NamedRecord, 2> halves;
    shareOutOnTwoThreads(2, [&](std::size_t, std::size_t half) {
        halves[half] = half == 0 ? m_scans[0].lastNamedBetween(fieldAndSemicolon, 0, middle)
                                 : m_scans[1].lastNamedBetween(fieldAndSemicolon, middle, Everything);
    });
    const bool firstHalfEndsList = halves[0].firstNul < middle;
    return (!firstHalfEndsList && halves[1].span ? halves[1].span : halves[0].span).value_or(YearSpan());
}

QueryFailures ContemporariesQuery::fillAll(YearSpan span, ResultLists &results)
{
    // Reading and scanning both keep one processor busy, so a second one nearly halves the wait.
    QueryFailures failures;
    shareOutOnTwoThreads(CategoryCount, [&](std::size_t worker, std::size_t index) {
        try {
            m_scans[worker].fill(AllCategories[index], span, results[index]);
        } catch (const ListFileError &error) {
            results[index].clear();
            failures[index] = error;
        }
    });
    return failures;
}

void throwFirstFailure(const QueryFailures &failures, ResultLists &results)
{
    const auto first = std::find_if(failures.begin(), failures.end(), [](const auto &f) { return f.has_value(); });
    if (first == failures.end())
        return;
    for (auto index = std::size_t(first - failures.begin()); index < results.size(); ++index)
        results[index].clear();
    throw **first;
}

void FillListBox(ArtistCategory category, YearSpan span, ResultList &results)
{
    ContemporariesQuery().fill(category, span, results);
}

void ShowContemporaries(YearSpan span, ResultLists &results)
{
    throwFirstFailure(ContemporariesQuery().fillAll(span, results), results);
}

void ShowForArtist(ArtistCategory category, QByteArrayView name, ResultLists &results)
{
    ContemporariesQuery query;
    throwFirstFailure(query.fillAll(query.artistSpan(category, name), results), results);
}
