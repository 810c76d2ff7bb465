// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QueryAnswer.h"

#include <QtCore/QString>

#include <array>
#include <optional>
#include <vector>

// The answer as chart rows: one per result record, ordered by birth year, then name. A year
// that is not a whole number stays unknown here (the query counted it as 0) so the chart can
// show it as not given. Categories can be switched off; "shown" rows are those left on.

// Far more of a name than a bar or a hint shows.
inline constexpr qsizetype MaxNameBytes = 512;

struct ChartRow
{
    ArtistCategory category = ArtistCategory::Authors;
    int sourceRow = 0; // in the category's result list
    std::optional<qint32> birth;
    std::optional<qint32> death;
    QString name; // for people: decoded, a name of megabytes cut short
};

// The years a row's bar covers, both inclusive; missing ends fade over a few years.
struct RowYears
{
    qint64 first = 0;
    qint64 last = 0;
    bool fadedStart = false;
    bool fadedEnd = false;
    bool valid = false; // false when neither year is given
};

RowYears rowYears(const ChartRow &row);
bool isAliveIn(const ChartRow &row, qint64 year);

class ChartModel final
{
public:
    ChartModel() = default;
    explicit ChartModel(QueryAnswer answer);

    const QueryAnswer &answer() const { return m_answer; }
    bool hasQuery() const { return m_answer.kind != QueryKind::None; }
    const ResultLine &line(const ChartRow &row) const;

    const std::vector<ChartRow> &rows() const { return m_rows; }
    // Indexes into rows() of the categories switched on, in row order.
    const std::vector<int> &shown() const { return m_shown; }
    int shownCount() const { return int(m_shown.size()); }
    const ChartRow &shownRow(int index) const { return m_rows[std::size_t(m_shown[std::size_t(index)])]; }
    // The position in shown() of a row, or -1 when its category is off.
    int shownIndexOf(int row) const;

    bool isEnabled(ArtistCategory category) const { return m_enabled[std::size_t(categoryIndex(category))]; }
    void setEnabled(ArtistCategory category, bool enabled);
    int count(ArtistCategory category) const { return m_counts[std::size_t(categoryIndex(category))]; }

    // The chosen artist's row of an artist query, or -1.
    int artistRow() const { return m_artistRow; }
    // How many shown artists were alive in the year (both years given, birth ≤ year ≤ death).
    int aliveIn(qint64 year) const;
    // The years the query asked about: the chosen artist's lifetime with its missing ends
    // faded, or the one year; not valid without a query.
    RowYears queryYears() const;
    // The year range that shows every shown bar and the query, with a little room at the sides.
    std::pair<double, double> fittedYears() const;

private:
    void buildRows();
    void updateShown();

    QueryAnswer m_answer;
    std::vector<ChartRow> m_rows;
    std::vector<int> m_shown;
    std::array<bool, CategoryCount> m_enabled{true, true, true, true, true, true};
    std::array<int, CategoryCount> m_counts{};
    int m_artistRow = -1;
};
