// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contemporaries.h"

#include "ListEncoding.h"
#include "NameMatching.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "TwoThreads.h"

#include <QtCore/QScopeGuard>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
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
#define VELMORA_WIDE_TARGET __attribute__((target("avx2,bmi,bmi2,popcnt")))

// What the years of a line read four lines at a time take: the first eight bytes of each year
// field and its size, and whether the line is short, with three semicolons, as nearly every line
// is. Any other line takes the line-by-line rules.
struct YearWords
{
    quint64 birth;
    quint64 death;
    qint64 birthSize;
    qint64 deathSize;
    bool simple;
};

// Where the first three semicolons of a line are, from its semicolon bits.
struct Semicolons
{
    unsigned first;
    unsigned second;
    unsigned third;
};

VELMORA_WIDE_TARGET inline Semicolons semicolonsOf(const RecordScannerDetail::LineMasks &masks, std::size_t start,
                                                   std::size_t length)
{
    // Stops from the line's end on: no field read reaches more than ten bytes past it, whatever
    // the line holds.
    quint64 bits = masks.semicolonsFrom(start - masks.firstByte()) | ~quint64(0) << (length % 64);
    Semicolons at;
    at.first = unsigned(_tzcnt_u64(bits));
    bits = _blsr_u64(bits);
    at.second = unsigned(_tzcnt_u64(bits));
    bits = _blsr_u64(bits);
    at.third = unsigned(_tzcnt_u64(bits));
    return at;
}

VELMORA_WIDE_TARGET inline YearWords yearWords(const char *text, const RecordScannerDetail::LineMasks &masks,
                                               std::size_t start, std::size_t end)
{
    const std::size_t length = end - start;
    const Semicolons at = semicolonsOf(masks, start, length);
    YearWords words;
    std::memcpy(&words.birth, text + start + at.first + 1, sizeof words.birth);
    std::memcpy(&words.death, text + start + at.second + 1, sizeof words.death);
    words.birthSize = qint64(at.second) - qint64(at.first) - 1;
    words.deathSize = qint64(at.third) - qint64(at.second) - 1;
    words.simple = (length < RecordScannerDetail::ShortLine) & (at.third < length);
    return words;
}

// The fields of a line that yearWords() found simple.
VELMORA_WIDE_TARGET inline RecordFields simpleFields(const char *text, const RecordScannerDetail::LineMasks &masks,
                                                     std::size_t start, std::size_t end)
{
    const Semicolons at = semicolonsOf(masks, start, end - start);
    const char *const line = text + start;
    return {QByteArrayView(line, qsizetype(at.first)),
            QByteArrayView(line + at.first + 1, qsizetype(at.second - at.first - 1)),
            QByteArrayView(line + at.second + 1, qsizetype(at.third - at.second - 1))};
}

// One year field of four lines, each in the low half of its lane: the digits moved to its top
// with zero bytes below them ("-800" is 00 '8' '0' '0'), where the zero bytes start, whether a
// minus sign came first, and whether the digits are not one to four.
struct YearLanes
{
    __m256i digits;
    __m256i below;
    __m256i negative;
    __m256i badSize;
};

VELMORA_WIDE_TARGET inline YearLanes yearLanes(__m256i words, __m256i sizes)
{
    const __m256i one = _mm256_set1_epi64x(1);
    YearLanes lanes;
    lanes.negative = _mm256_cmpeq_epi64(_mm256_and_si256(words, _mm256_set1_epi64x(0xFF)), _mm256_set1_epi64x('-'));
    words = _mm256_srlv_epi64(words, _mm256_and_si256(lanes.negative, _mm256_set1_epi64x(8)));
    const __m256i digits = _mm256_add_epi64(sizes, lanes.negative);
    lanes.badSize = _mm256_and_si256(_mm256_sub_epi64(digits, one), _mm256_set1_epi64x(~qint64(3)));
    const __m256i shift = _mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(4), digits), 3);
    const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
    lanes.digits = _mm256_and_si256(_mm256_sllv_epi64(words, shift), low);
    lanes.below = _mm256_and_si256(_mm256_sub_epi64(_mm256_sllv_epi64(one, shift), one), low);
    return lanes;
}

// The years of four lines side by side, birth in the even and death in the odd 32-bit lanes, as
// lifetimeInBuffer() reads years of one to four digits after an optional minus sign. Returns
// the lines whose years are such, one bit each; the others take the full rules.
VELMORA_WIDE_TARGET inline unsigned fourLifetimes(const YearWords &a, const YearWords &b, const YearWords &c,
                                                  const YearWords &d, __m256i &years)
{
    const YearLanes birth
        = yearLanes(_mm256_set_epi64x(qint64(d.birth), qint64(c.birth), qint64(b.birth), qint64(a.birth)),
                    _mm256_set_epi64x(d.birthSize, c.birthSize, b.birthSize, a.birthSize));
    const YearLanes death
        = yearLanes(_mm256_set_epi64x(qint64(d.death), qint64(c.death), qint64(b.death), qint64(a.death)),
                    _mm256_set_epi64x(d.deathSize, c.deathSize, b.deathSize, a.deathSize));
    const __m256i zeros = _mm256_set1_epi8('0');
    const __m256i below = _mm256_or_si256(birth.below, _mm256_slli_epi64(death.below, 32));
    const __m256i digits
        = _mm256_sub_epi8(_mm256_or_si256(_mm256_or_si256(birth.digits, _mm256_slli_epi64(death.digits, 32)),
                                          _mm256_and_si256(below, zeros)),
                          zeros);
    const __m256i digitBytes = _mm256_cmpeq_epi8(_mm256_min_epu8(digits, _mm256_set1_epi8(9)), digits);
    const __m256i readable
        = _mm256_and_si256(_mm256_cmpeq_epi64(digitBytes, _mm256_set1_epi64x(-1)),
                           _mm256_cmpeq_epi64(_mm256_or_si256(birth.badSize, death.badSize), _mm256_setzero_si256()));
    // Digits into pairs, pairs into each half's value.
    const __m256i values
        = _mm256_madd_epi16(_mm256_maddubs_epi16(digits, _mm256_set1_epi16(0x010A)), _mm256_set1_epi32(0x00010064));
    const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
    const __m256i negative
        = _mm256_or_si256(_mm256_and_si256(birth.negative, low), _mm256_andnot_si256(low, death.negative));
    years = _mm256_sub_epi32(_mm256_xor_si256(values, negative), negative);
    return unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(readable)));
}

// spanMatches() for four lines' years as fourLifetimes() gives them: one bit each.
template <bool Photographers>
VELMORA_WIDE_TARGET inline unsigned fourSpanMatches(__m256i years, YearSpan span)
{
    const __m256i from = _mm256_set1_epi32(span.fromYear), to = _mm256_set1_epi32(span.toYear);
    const __m256i births = _mm256_shuffle_epi32(years, 0xA0); // each birth in its death's lane too
    // The tests turned round, as the processor compares by greater-than only: which lines fail.
    const __m256i bornAfter = _mm256_cmpgt_epi32(births, to);
    const __m256i diedBefore = _mm256_cmpgt_epi32(from, years);
    __m256i fails;
    if constexpr (Photographers) {
        fails = _mm256_or_si256(diedBefore, bornAfter);
    } else {
        const __m256i deathOutside = _mm256_or_si256(diedBefore, _mm256_cmpgt_epi32(years, to));
        const __m256i lastYearNotHeld = _mm256_or_si256(_mm256_cmpgt_epi32(to, years), bornAfter);
        fails = _mm256_and_si256(deathOutside, lastYearNotHeld);
    }
    const __m256i matches = _mm256_xor_si256(fails, _mm256_set1_epi32(-1));
    return _pext_u32(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(matches))), 0xAA); // the death lanes
}

// The hits of one piece, as scanForHits() finds them: lines are cut from the chunk's line ends
// four at a time, with no chain of one line's end leading to the next, and their years read and
// tested side by side. A line of any other shape takes the line-by-line rules. Returns true when
// a NUL ends the list.
template <bool Photographers, typename Hit>
VELMORA_WIDE_TARGET bool scanPieceWide(QByteArrayView piece, YearSpan span, Hit &hit)
{
    using namespace RecordScannerDetail;
    // The first NUL ends the list: the text stops there, so no line below ends at one before.
    const auto *const firstNul = static_cast<const char *>(std::memchr(piece.data(), '\0', std::size_t(piece.size())));
    const char *const text = piece.data();
    const std::size_t nul = firstNul ? std::size_t(firstNul - text) : std::size_t(piece.size());
    if (nul == 0)
        return firstNul != nullptr;
    LineMasks masks;
    const auto lineByLine = [&](std::size_t start, std::size_t end) {
        const std::size_t length = end - start;
        LineSpan line{start, end, 0};
        if (length < ShortLine)
            line.semicolons = masks.semicolonsFrom(start - masks.firstByte()) & ((quint64(1) << length) - 1);
        lifetimeOfLine(text, nul, line, [&](const RecordFields &fields, qint32 birth, qint32 death) {
            if (spanMatches(Photographers, span, birth, death))
                hit(fields);
        });
    };
    quint32 ends[ChunkBlocks * BlockSize + 4];
    for (std::size_t start = 0;;) {
        masks.fill(reinterpret_cast<const unsigned char *>(text), nul + 1, start / BlockSize);
        const std::size_t first = masks.firstByte();
        std::size_t count = masks.lineEnds(start - first, ends);
        if (count == 0) {
            // A line longer than the rest of the chunk.
            const std::size_t end = lineEndFrom(text, start);
            lineByLine(start, end);
            if (end == nul)
                return firstNul != nullptr;
            start = end + 1;
            continue;
        }
        const bool last = first + ends[count - 1] == nul;
        count -= std::size_t(last);
        std::size_t done = 0;
        for (; done + 4 <= count; done += 4) {
            const std::size_t lineStart = start, end0 = first + ends[done], end1 = first + ends[done + 1],
                              end2 = first + ends[done + 2], end3 = first + ends[done + 3];
            const YearWords line0 = yearWords(text, masks, lineStart, end0),
                            line1 = yearWords(text, masks, end0 + 1, end1),
                            line2 = yearWords(text, masks, end1 + 1, end2),
                            line3 = yearWords(text, masks, end2 + 1, end3);
            start = end3 + 1;
            __m256i years;
            const unsigned simple = fourLifetimes(line0, line1, line2, line3, years)
                & (unsigned(line0.simple) | unsigned(line1.simple) << 1 | unsigned(line2.simple) << 2
                   | unsigned(line3.simple) << 3);
            for (unsigned todo = (fourSpanMatches<Photographers>(years, span) & simple) | (~simple & 0xF); todo != 0;
                 todo &= todo - 1) {
                const auto i = std::size_t(std::countr_zero(todo));
                const std::size_t from = i == 0 ? lineStart : first + ends[done + i - 1] + 1,
                                  to = first + ends[done + i];
                if (simple >> i & 1)
                    hit(simpleFields(text, masks, from, to));
                else
                    lineByLine(from, to);
            }
        }
        // The lines left over start the next chunk, but for the last ones or a chunk of few lines.
        if (last || done == 0) {
            for (; done < count; ++done) {
                const std::size_t end = first + ends[done];
                lineByLine(start, end);
                start = end + 1;
            }
        }
        if (last) {
            if (start != nul)
                lineByLine(start, nul);
            return firstNul != nullptr;
        }
    }
}

template <bool Photographers, typename Hit>
VELMORA_WIDE_TARGET void scanForHitsWide(ListReader &reader, YearSpan span, Hit &&hit)
{
    for (QByteArrayView piece; reader.next(piece);) {
        if (scanPieceWide<Photographers>(piece, span, hit))
            return; // a NUL ends the list
    }
}
#undef VELMORA_WIDE_TARGET
#endif

} // namespace

namespace {

std::atomic<ScanPath> &chosenScanPath()
{
    // From the environment too, so that the command line and the benchmarks can time either path.
    static std::atomic<ScanPath> path(qgetenv("VELMORA_SCAN") == "plain" ? ScanPath::LineByLine : ScanPath::Best);
    return path;
}

} // namespace

void setScanPath(ScanPath path)
{
    chosenScanPath().store(path == ScanPath::LineByLine ? path : ScanPath::Best, std::memory_order_relaxed);
}

ScanPath scanPath()
{
    return chosenScanPath().load(std::memory_order_relaxed);
}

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
constexpr qsizetype HitBlockSize = qsizetype{256} * 1024;
// Spare blocks kept at most: 64 MiB, so that one huge answer does not hold its memory for good.
constexpr std::size_t MaxSpareBlocks = 256;
// A list from this size on is searched for an artist on two threads: below, starting one costs
// more than it saves.
constexpr std::size_t TwoThreadSearchSize = std::size_t{1024} * 1024;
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
    // An empty line's fields are null, as are the fields a line lacks: no arithmetic on those.
    const char *const line = fields.name.data();
    if (size < ShortHit && line && fields.birth.data() == line + fields.name.size() + 1
        && fields.death.data() == fields.birth.data() + fields.birth.size() + 1) {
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
    // Read once per list: the path may be changed while another thread is in the middle of one.
    const bool lineByLine = scanPath() == ScanPath::LineByLine;
    // The test made once for each kind, so the loop holds its constants in registers.
    const auto fillWith = [&](auto photographers) {
        constexpr bool Photographers = decltype(photographers)::value;
#if defined(__x86_64__)
        if (!lineByLine && RecordScannerDetail::hasWideBitPath()) {
            m_lastPath = ScanPath::SideBySide;
            return scanForHitsWide<Photographers>(m_reader, span, hit);
        }
#endif
        m_lastPath = ScanPath::LineByLine;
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
