// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartModel.h"

#include "ChartStyle.h"
#include "ListEncoding.h"
#include "RecordFormat.h"

#include <algorithm>
#include <limits>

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

bool isAliveIn(const ChartRow &row, qint64 year)
{
    return row.birth && row.death && *row.birth <= year && year <= *row.death;
}

ChartModel::ChartModel(QueryAnswer answer)
    : m_answer(std::move(answer))
{
    buildRows();
    updateShown();
}

const ResultLine &ChartModel::line(const ChartRow &row) const
{
    return m_answer.results[std::size_t(categoryIndex(row.category))][row.sourceRow];
}

void ChartModel::buildRows()
{
    for (const ArtistCategory category : AllCategories) {
        const ResultList &list = m_answer.results[std::size_t(categoryIndex(category))];
        m_counts[std::size_t(categoryIndex(category))] = int(list.size());
        for (int i = 0; i < int(list.size()); ++i) {
            const ResultLine &line = list[i];
            m_rows.push_back({category, i, parseYear(line.birth()), parseYear(line.death()),
                              decodeListTextPrefix(line.name(), MaxNameBytes)});
        }
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const ChartRow &a, const ChartRow &b) {
        const qint64 yearA = sortYear(a);
        const qint64 yearB = sortYear(b);
        if (yearA != yearB)
            return yearA < yearB;
        return a.name < b.name;
    });
    if (m_answer.kind != QueryKind::Artist)
        return;
    // The last of equal records, as the lookup takes the last line of a name.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const ChartRow &row = m_rows[std::size_t(i)];
        if (row.category == m_answer.artistCategory && sameRecord(line(row), m_answer.artist)
            && (m_artistRow < 0 || row.sourceRow > m_rows[std::size_t(m_artistRow)].sourceRow))
            m_artistRow = i;
    }
}

void ChartModel::updateShown()
{
    m_shown.clear();
    m_shown.reserve(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (isEnabled(m_rows[std::size_t(i)].category))
            m_shown.push_back(i);
    }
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

std::pair<double, double> ChartModel::fittedYears() const
{
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    if (const RowYears query = queryYears(); query.valid) {
        first = query.first;
        last = query.last;
    }
    for (const int index : m_shown) {
        const RowYears years = rowYears(m_rows[std::size_t(index)]);
        if (years.valid) {
            first = qMin(first, years.first);
            last = qMax(last, years.last);
        }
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
    return {from - margin, to + margin};
}
