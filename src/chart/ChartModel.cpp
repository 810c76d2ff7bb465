// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartModel.h"

#include "ChartStyle.h"
#include "ListEncoding.h"
#include "NameMatching.h"
#include "RecordFormat.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Birth year, else the death year (the bar ends there), else after everything.
qint64 sortYear(const ChartRow &row)
{
    if (row.birth)
        return *row.birth;
    if (row.death)
        return *row.death;
    return std::numeric_limits<qint64>::max();
}

constexpr int StartUnits = 4;
// From this many rows on, the rows are made and sorted on the pool's threads, in pieces of as many.
constexpr std::size_t ParallelRows = 8192;

// A share of one category's rows to make, at most ParallelRows of them.
struct Piece
{
    std::size_t list = 0;
    qsizetype from = 0;
    qsizetype to = 0;
};

// work(piece) over every piece, on the pool's threads when there are several.
template <typename Work>
void forEachPiece(const std::vector<Piece> &pieces, const Work &work)
{
    if (pieces.size() > 1)
        QtConcurrent::blockingMap(pieces, work);
    else
        std::for_each(pieces.begin(), pieces.end(), work);
}

// The pieces of [0, count).
void cutIntoPieces(std::size_t list, qsizetype count, std::vector<Piece> &pieces)
{
    for (qsizetype from = 0; from < count; from += qsizetype(ParallelRows))
        pieces.push_back({list, from, qMin(count, from + qsizetype(ParallelRows))});
}

quint64 nameStart(QByteArrayView name, bool ascii)
{
    // A name is read as UTF-8 when it all is, else as Windows-1252: the same choice as decoding it.
    const bool utf8 = ascii || isValidUtf8(name);
    quint64 start = 0;
    int units = 0;
    const auto add = [&](char16_t unit) {
        start = start << 16 | unit;
        ++units;
    };
    for (qsizetype i = 0; units < StartUnits && i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (!utf8 || byte < 0x80) {
            add(utf8 ? char16_t(byte) : windows1252Character(byte));
            ++i;
            continue;
        }
        const int length = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(name[i + k]) & 0x3F);
        i += length;
        if (code < 0x10000) {
            add(char16_t(code));
        } else {
            add(QChar::highSurrogate(code));
            if (units < StartUnits)
                add(QChar::lowSurrogate(code));
        }
    }
    // A shorter name ends in zeros, before any longer one it begins.
    return units == 0 ? 0 : start << (16 * (StartUnits - units));
}

// Years are few beside the rows of a big answer: the rows go into a group per year first, and
// each group is sorted on its own. The keys of each list, rows counted in the list, end up in
// sorted, rows counted through the lists one after another (offsets[i] before list i).
template <typename Key, std::size_t Lists, typename Less>
void sortKeys(const std::array<const std::vector<Key> *, Lists> &lists,
              const std::array<std::size_t, Lists + 1> &offsets, std::vector<Key> &sorted, const Less &less)
{
    const auto forEachKey = [&](const auto &use) {
        for (std::size_t list = 0; list < Lists; ++list) {
            for (Key key : *lists[list]) {
                key.row = quint32(offsets[list] + key.row);
                use(key);
            }
        }
    };
    constexpr qint64 NoYear = std::numeric_limits<qint64>::max();
    qint64 low = NoYear;
    qint64 high = std::numeric_limits<qint64>::min();
    forEachKey([&](const Key &key) {
        if (key.order() != NoYear) {
            low = qMin(low, key.order());
            high = qMax(high, key.order());
        }
    });
    const std::size_t total = offsets.back();
    sorted.resize(total);
    // One group more, the last, for rows without years.
    const std::size_t groups = low <= high ? std::size_t(high - low) + 2 : 1;
    if (groups > 4 * total + 4096) {
        std::size_t at = 0;
        forEachKey([&](const Key &key) { sorted[at++] = key; });
        std::sort(sorted.begin(), sorted.end(), less);
        return;
    }
    const auto group
        = [&](const Key &key) { return key.order() == NoYear ? groups - 1 : std::size_t(key.order() - low); };
    std::vector<std::size_t> ends(groups + 1);
    forEachKey([&](const Key &key) { ++ends[group(key) + 1]; });
    for (std::size_t i = 1; i <= groups; ++i)
        ends[i] += ends[i - 1];
    std::vector<std::size_t> next(ends.begin(), ends.end() - 1);
    forEachKey([&](const Key &key) { sorted[next[group(key)]++] = key; });
    const auto sortGroup = [&](std::size_t i) {
        std::sort(sorted.begin() + qsizetype(ends[i]), sorted.begin() + qsizetype(ends[i + 1]), less);
    };
    std::vector<std::size_t> all(groups);
    std::iota(all.begin(), all.end(), std::size_t(0));
    if (total >= ParallelRows)
        QtConcurrent::blockingMap(all, sortGroup);
    else
        std::for_each(all.begin(), all.end(), sortGroup);
}

} // namespace

RowYears rowYears(const ChartRow &row)
{
    RowYears years;
    if (row.birth && row.death) {
        years.first = qMin(*row.birth, *row.death);
        years.last = qMax(*row.birth, *row.death);
    } else if (row.birth) {
        years.first = *row.birth;
        years.last = years.first + ChartStyle::FadeYears - 1;
        years.fadedEnd = true;
    } else if (row.death) {
        years.last = *row.death;
        years.first = years.last - ChartStyle::FadeYears + 1;
        years.fadedStart = true;
    } else {
        return years;
    }
    years.valid = true;
    return years;
}

namespace {

BarEnd endOf(const HistoricDate &date, qint64 stored, bool start)
{
    BarEnd end;
    switch (date.bound) {
    case HistoricDate::Bound::Before:
        end.kind = BarEnd::Kind::Earlier;
        break;
    case HistoricDate::Bound::After:
        end.kind = BarEnd::Kind::Later;
        break;
    case HistoricDate::Bound::Between:
        end.kind = BarEnd::Kind::Fuzzy;
        end.fuzzFrom = double(qMin(date.first.year, date.last.year));
        end.fuzzTo = double(qMax(date.first.year, date.last.year)) + 1;
        break;
    case HistoricDate::Bound::On:
        if (date.first.approximate || date.first.uncertain) {
            // Centred on the edge the bar has there: a birth year's start, a death year's end.
            const double edge = double(stored) + (start ? 0 : 1);
            end.kind = BarEnd::Kind::Fuzzy;
            end.fuzzFrom = edge - AboutYears;
            end.fuzzTo = edge + AboutYears;
        }
        break;
    }
    return end;
}

} // namespace

RowShape rowShape(const ChartRow &row, const Annotation *details)
{
    RowShape shape;
    if (!details)
        return shape;
    if (details->flourished && !details->born.date && !details->died.date) {
        const ActiveYears &years = *details->flourished;
        const qint64 to = years.to ? years.to->year : years.from.year;
        const std::pair<qint64, qint64> active{qMin<qint64>(years.from.year, to), qMax<qint64>(years.from.year, to)};
        // Stored years outside the years of work tell a life of their own, drawn as any other.
        const auto within = [&](const std::optional<qint32> &year) {
            return !year || (active.first <= *year && *year <= active.second);
        };
        if (within(row.birth) && within(row.death)) {
            shape.flourishedOnly = active;
            return shape;
        }
    }
    // A birth after the death is drawn as stored, its ends plain.
    if (row.birth && row.death && *row.birth > *row.death)
        return shape;
    if (row.birth && details->born.date)
        shape.start = endOf(*details->born.date, *row.birth, true);
    if (row.death && details->died.date)
        shape.end = endOf(*details->died.date, *row.death, false);
    return shape;
}

bool isAliveIn(const ChartRow &row, qint64 year)
{
    return row.birth && row.death && *row.birth <= year && year <= *row.death;
}

ChartModel::ChartModel()
{
    updateFittedYears();
}

ChartModel::ChartModel(QueryAnswer answer)
    : m_answer(std::move(answer))
{
    buildRows();
    updateShown();
}

void ChartModel::setAnswer(QueryAnswer answer)
{
    m_answer = std::move(answer);
    m_rows.clear(); // its room kept for the next rows
    m_details = {};
    m_foldedNames = {};
    m_counts = {};
    m_artistRow = -1;
    buildRows();
    updateShown();
}

QString ChartModel::name(const ChartRow &row) const
{
    return decodeListTextPrefix(line(row).name(), MaxNameBytes);
}

const ResultLine &ChartModel::line(const ChartRow &row) const
{
    return m_answer.results[std::size_t(categoryIndex(row.category))][row.sourceRow];
}

ChartModel::BuildRoom::~BuildRoom()
{
    for (List &list : lists)
        list.making.waitForFinished();
}

void ChartModel::makeRows(ArtistCategory category, const ResultList &hits, qsizetype from, qsizetype to,
                          BuildRoom::List &list)
{
    for (qsizetype i = from; i < to; ++i) {
        const ResultLine &line = hits.at(i);
        const QByteArrayView name = line.name();
        const ChartRow &row = list.rows[std::size_t(i)]
            = {category, int(i), parseYear(line.birth()), parseYear(line.death())};
        const bool ascii
            = name.size() <= MaxNameBytes && std::all_of(name.begin(), name.end(), [](char c) { return c >= 0; });
        const qint64 year = sortYear(row);
        SortKey &key = list.keys[std::size_t(i)];
        key.start = nameStart(name, ascii);
        key.noYear = year == std::numeric_limits<qint64>::max();
        key.year = key.noYear ? 0 : qint32(year);
        key.row = quint32(i);
        key.ascii = ascii;
    }
}

void ChartModel::prepareList(ArtistCategory category, const ResultList &hits)
{
    BuildRoom::List &list = m_room.lists[std::size_t(categoryIndex(category))];
    list.making.waitForFinished();
    list.hits = hits;
    list.rows.resize(std::size_t(hits.size()));
    list.keys.resize(std::size_t(hits.size()));
    list.starts.clear();
    for (qsizetype from = 0; from < hits.size(); from += qsizetype(ParallelRows))
        list.starts.push_back(from);
    list.making = QtConcurrent::map(list.starts, [&list, category](qsizetype from) {
        makeRows(category, list.hits, from, qMin(list.hits.size(), from + qsizetype(ParallelRows)), list);
    });
}

void ChartModel::buildRows()
{
    std::array<std::size_t, CategoryCount + 1> offsets{};
    std::vector<Piece> pieces;
    for (const ArtistCategory category : AllCategories) {
        const std::size_t index = std::size_t(categoryIndex(category));
        const ResultList &hits = m_answer.hits(category);
        m_counts[index] = int(hits.size());
        offsets[index + 1] = offsets[index] + std::size_t(m_counts[index]);
        BuildRoom::List &list = m_room.lists[index];
        list.making.waitForFinished();
        // Made ahead from this very list, or to be made now.
        const bool made = list.hits.constData() == hits.constData() && list.hits.size() == hits.size()
            && list.rows.size() == std::size_t(hits.size());
        list.hits = ResultList(); // let go of, so that the next query may write into its room
        list.rows.resize(std::size_t(hits.size()));
        list.keys.resize(std::size_t(hits.size()));
        if (!made)
            cutIntoPieces(index, hits.size(), pieces);
    }
    forEachPiece(pieces, [&](const Piece &piece) {
        const ArtistCategory category = AllCategories[piece.list];
        makeRows(category, m_answer.hits(category), piece.from, piece.to, m_room.lists[piece.list]);
    });
    // A row counted through the categories one after another.
    const auto rowAt = [&](std::size_t at) -> const ChartRow & {
        const auto index = std::size_t(std::upper_bound(offsets.begin(), offsets.end(), at) - offsets.begin()) - 1;
        return m_room.lists[index].rows[at - offsets[index]];
    };
    // By the year, then the name as text, then as listed: the order of a stable sort by the first two.
    const auto less = [&](const SortKey &a, const SortKey &b) {
        if (a.order() != b.order())
            return a.order() < b.order();
        if (a.start != b.start)
            return a.start < b.start;
        const QByteArrayView nameA = line(rowAt(a.row)).name();
        const QByteArrayView nameB = line(rowAt(b.row)).name();
        if (a.ascii && b.ascii) {
            if (const int order = nameA.compare(nameB); order != 0)
                return order < 0;
        } else if (const int order = QString::compare(decodeListTextPrefix(nameA, MaxNameBytes),
                                                      decodeListTextPrefix(nameB, MaxNameBytes));
                   order != 0) {
            return order < 0;
        }
        return a.row < b.row;
    };
    std::array<const std::vector<SortKey> *, CategoryCount> keys{};
    for (std::size_t index = 0; index < CategoryCount; ++index)
        keys[index] = &m_room.lists[index].keys;
    sortKeys(keys, offsets, m_room.sortedKeys, less);
    // The chosen artist's row: the last of equal records in its list, as the lookup takes the
    // last line of a name.
    int artistAt = -1;
    if (m_answer.kind == QueryKind::Artist) {
        const ResultList &own = m_answer.hits(m_answer.artistCategory);
        for (int i = int(own.size()) - 1; i >= 0 && artistAt < 0; --i) {
            if (sameRecord(own[i], m_answer.artist))
                artistAt = int(offsets[std::size_t(categoryIndex(m_answer.artistCategory))]) + i;
        }
    }
    const std::size_t total = offsets.back();
    m_rows.resize(total);
    std::vector<Piece> placing;
    cutIntoPieces(0, qsizetype(total), placing);
    forEachPiece(placing, [&](const Piece &piece) {
        for (auto i = std::size_t(piece.from); i < std::size_t(piece.to); ++i) {
            const int at = int(m_room.sortedKeys[i].row);
            m_rows[i] = rowAt(std::size_t(at));
            if (at == artistAt)
                m_artistRow = int(i); // in one piece alone
        }
    });
}

void ChartModel::updateShown()
{
    m_shown.clear();
    m_shown.reserve(m_rows.size());
    m_hidden = 0;
    if (!m_filter.isEmpty() && m_foldedNames.size() != m_rows.size()) {
        m_foldedNames.clear();
        m_foldedNames.reserve(m_rows.size());
        for (const ChartRow &row : m_rows)
            m_foldedNames.push_back(foldName(name(row)));
    }
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const ChartRow &row = m_rows[std::size_t(i)];
        if (!isEnabled(row.category))
            continue;
        if (m_filter.isEmpty() || m_filter.matches(m_foldedNames[std::size_t(i)], details(row)))
            m_shown.push_back(i);
        else
            ++m_hidden;
    }
    updateFittedYears();
}

void ChartModel::setDetails(const AnswerDetails &details)
{
    m_details.clear();
    for (ChartRow &row : m_rows)
        row.details = -1;
    if (details.empty()) {
        updateFittedYears();
        return;
    }
    std::array<std::vector<int>, CategoryCount> rowOf;
    for (const ArtistCategory category : AllCategories)
        rowOf[std::size_t(categoryIndex(category))].assign(std::size_t(count(category)), -1);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const ChartRow &row = m_rows[std::size_t(i)];
        rowOf[std::size_t(categoryIndex(row.category))][std::size_t(row.sourceRow)] = i;
    }
    m_details.reserve(details.size());
    for (const RecordDetails &record : details) {
        const std::vector<int> &rows = rowOf[std::size_t(categoryIndex(record.category))];
        if (record.sourceRow < 0 || std::size_t(record.sourceRow) >= rows.size())
            continue;
        m_rows[std::size_t(rows[std::size_t(record.sourceRow)])].details = int(m_details.size());
        m_details.push_back(record.annotation);
    }
    if (m_filter.needsDetails())
        updateShown();
    else
        updateFittedYears();
}

void ChartModel::setFilter(const ChartFilter &filter)
{
    m_filter = filter;
    updateShown();
}

int ChartModel::shownIndexOf(int row) const
{
    const auto found = std::lower_bound(m_shown.begin(), m_shown.end(), row);
    return found != m_shown.end() && *found == row ? int(found - m_shown.begin()) : -1;
}

void ChartModel::setEnabled(ArtistCategory category, bool enabled)
{
    m_enabled[std::size_t(categoryIndex(category))] = enabled;
    updateShown();
}

int ChartModel::aliveIn(qint64 year) const
{
    return int(std::count_if(m_shown.begin(), m_shown.end(),
                             [&](int row) { return isAliveIn(m_rows[std::size_t(row)], year); }));
}

RowYears ChartModel::queryYears() const
{
    if (m_answer.kind == QueryKind::Year)
        return {m_answer.span.toYear, m_answer.span.toYear, false, false, true};
    if (m_answer.kind != QueryKind::Artist)
        return {};
    ChartRow artist;
    artist.birth = parseYear(m_answer.artist.birth());
    artist.death = parseYear(m_answer.artist.death());
    return rowYears(artist);
}

void ChartModel::updateFittedYears()
{
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    if (const RowYears query = queryYears(); query.valid) {
        first = query.first;
        last = query.last;
    }
    for (const int index : m_shown) {
        const ChartRow &row = m_rows[std::size_t(index)];
        const RowYears years = rowYears(row);
        if (years.valid) {
            first = qMin(first, years.first);
            last = qMax(last, years.last);
        }
        if (row.details < 0)
            continue;
        // What the details draw beyond the stored years: fading ends, the years of work.
        const RowShape drawn = shape(row);
        if (drawn.flourishedOnly) {
            first = qMin<qint64>(first, drawn.flourishedOnly->first);
            last = qMax<qint64>(last, drawn.flourishedOnly->second);
        }
        if (drawn.start.kind == BarEnd::Kind::Fuzzy)
            first = qMin(first, qint64(std::floor(drawn.start.fuzzFrom)));
        if (drawn.end.kind == BarEnd::Kind::Fuzzy)
            last = qMax(last, qint64(std::ceil(drawn.end.fuzzTo)) - 1);
    }
    if (first > last)
        first = last = 0;
    // A year covers its own width: the last year's bar ends where the next year begins.
    double from = double(first);
    double to = double(last) + 1;
    if (to - from < ChartStyle::MinFitYears) {
        const double middle = (from + to) / 2;
        from = middle - ChartStyle::MinFitYears / 2.0;
        to = middle + ChartStyle::MinFitYears / 2.0;
    }
    const double margin = (to - from) * ChartStyle::FitMargin;
    m_fittedYears = {from - margin, to + margin};
}
