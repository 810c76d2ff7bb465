// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartDetails.h"
#include "ChartFilter.h"
#include "QueryAnswer.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <array>
#include <limits>
#include <optional>
#include <vector>

// The answer as chart rows: one per result record, ordered by birth year, then name. A year
// that is not a whole number stays unknown here (the query counted it as 0) so the chart can
// show it as not given. Categories can be switched off and a filter can hide rows; "shown" rows
// are those left. The records' details come later, and only to a chart that asks for them.
// Names stay as stored until asked for (name()): a chart draws a few dozen of a million rows.

// Far more of a name than a bar or a hint shows.
inline constexpr qsizetype MaxNameBytes = 512;

struct ChartRow
{
    ArtistCategory category = ArtistCategory::Authors;
    int sourceRow = 0; // in the category's result list
    std::optional<qint32> birth;
    std::optional<qint32> death;
    int details = -1; // into the model's details, or -1 without any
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

// How sure one end of a bar is, from the record's details. An uncertain end fades over the years
// it may be (about: ten years either side; between: the range); a bound's true date lies earlier
// or later than the end drawn, which an open arrow shows.
struct BarEnd
{
    enum class Kind { Known, Fuzzy, Earlier, Later };
    Kind kind = Kind::Known;
    double fuzzFrom = 0; // in years along the axis: where a fuzzy end begins and ends fading
    double fuzzTo = 0;

    friend bool operator==(const BarEnd &, const BarEnd &) = default;
};

inline constexpr qint32 AboutYears = 10;

// The bar's ends, and the years of work of a life known from them alone (no date of birth or
// death in the details, and no stored year outside them), which is drawn dotted over those
// years instead.
struct RowShape
{
    BarEnd start;
    BarEnd end;
    std::optional<std::pair<qint64, qint64>> flourishedOnly; // both inclusive
};

// The ends of a stored year that is not given stay as rowYears() fades them.
RowShape rowShape(const ChartRow &row, const Annotation *details);

class ChartModel final
{
public:
    ChartModel();
    explicit ChartModel(QueryAnswer answer);

    // A new answer in place of the last, which is let go first; the categories switched off, the
    // filter and the years' style stay.
    void setAnswer(QueryAnswer answer);
    // Makes the rows of one list of an answer that a query is still filling, on another thread,
    // so that setAnswer() of that answer takes them up made; the rows of a list that is not in
    // the next answer are made for nothing. The list stays as it is, as a query leaves each list
    // it has given.
    void prepareList(ArtistCategory category, const ResultList &hits);

    const QueryAnswer &answer() const { return m_answer; }
    bool hasQuery() const { return m_answer.kind != QueryKind::None; }
    const ResultLine &line(const ChartRow &row) const;
    // For people: decoded, a name of megabytes cut short.
    QString name(const ChartRow &row) const;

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
    // Read by readAnswerDetails() for this model's answer.
    void setDetails(const AnswerDetails &details);
    const Annotation *details(const ChartRow &row) const
    {
        return row.details >= 0 ? &m_details[std::size_t(row.details)] : nullptr;
    }
    RowShape shape(const ChartRow &row) const { return rowShape(row, details(row)); }

    const ChartFilter &filter() const { return m_filter; }
    void setFilter(const ChartFilter &filter);
    // Rows of the categories switched on that the filter hides.
    int hiddenByFilter() const { return m_hidden; }

    // Years before AD 1 shown as "630 BC" rather than as stored ("-630").
    bool yearsBC() const { return m_yearsBC; }
    void setYearsBC(bool on) { m_yearsBC = on; }

    // How many shown artists were alive in the year (both years given, birth ≤ year ≤ death).
    int aliveIn(qint64 year) const;
    // The years the query asked about: the chosen artist's lifetime with its missing ends
    // faded, or the one year; not valid without a query.
    RowYears queryYears() const;
    // The year range that shows every shown bar and the query, with a little room at the sides.
    std::pair<double, double> fittedYears() const { return m_fittedYears; }

private:
    // A row's place in the order, cheap to compare and 16 bytes small: the year, then the first
    // four UTF-16 units of its name as one number, which decide most ties of the year without
    // decoding either name.
    struct SortKey
    {
        quint64 start = 0;
        qint32 year = 0; // the birth year, else the death year
        quint32 row : 30 = 0; // a billion rows would take tens of gigabytes first
        quint32 noYear : 1 = 0; // after every year
        quint32 ascii : 1 = 0; // the whole name is ASCII and short enough to be shown uncut
        qint64 order() const { return noYear ? std::numeric_limits<qint64>::max() : year; }
    };
    static_assert(sizeof(SortKey) == 16);

    void buildRows();
    void updateShown();
    void updateFittedYears();

    QueryAnswer m_answer;
    std::vector<ChartRow> m_rows;
    // Room for building the rows, kept from one answer to the next: fresh memory costs a page
    // fault every 4 KiB, and a big answer's rows are tens of megabytes. Not part of the model's
    // value: a copy, such as a print job takes, starts without it.
    struct BuildRoom
    {
        // One category's rows in its list's order, and their keys, rows counted in the list.
        struct List
        {
            ResultList hits; // what the rows were made from ahead, held until they are taken up
            std::vector<ChartRow> rows;
            std::vector<SortKey> keys;
            std::vector<qsizetype> starts; // of the pieces being made ahead
            QFuture<void> making;
        };
        std::array<List, CategoryCount> lists;
        std::vector<SortKey> sortedKeys; // rows counted through the categories one after another

        BuildRoom() = default;
        BuildRoom(const BuildRoom &) { }
        BuildRoom &operator=(const BuildRoom &) { return *this; }
        // Rows being made ahead are written where they were asked for, so they never move.
        BuildRoom(BuildRoom &&) noexcept { }
        BuildRoom &operator=(BuildRoom &&) noexcept { return *this; }
        ~BuildRoom();
    };
    BuildRoom m_room;
    // Makes the rows and keys of hits[from] up to hits[to - 1] into list.
    static void makeRows(ArtistCategory category, const ResultList &hits, qsizetype from, qsizetype to,
                         BuildRoom::List &list);
    std::vector<int> m_shown;
    std::array<bool, CategoryCount> m_enabled{true, true, true, true, true, true};
    std::array<int, CategoryCount> m_counts{};
    int m_artistRow = -1;
    std::vector<Annotation> m_details;
    ChartFilter m_filter;
    std::vector<QString> m_foldedNames; // made the first time a filter needs them
    int m_hidden = 0;
    bool m_yearsBC = false;
    std::pair<double, double> m_fittedYears;
};
