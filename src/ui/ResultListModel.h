// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Contemporaries.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>

// One result list: the hits of one category as "name birth-death" lines, in the order found,
// with a hint on each line about what it shares with the query.
class ResultListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // What the hits answer, for the hints: an artist's lifetime or a single year.
    enum class Query { Artist, Year };
    void setQuery(Query query, YearSpan span);

    // Shows the lines after those shown. Into an empty list the lines move as they are, and
    // lines is left with the room the list had.
    void append(ResultList &&lines);
    // The list's room, kept by clear(), for the next answer to be written into: an answer of
    // hundreds of thousands of lines then needs no fresh memory, which costs a page fault every
    // 4 KiB. Leaves the list empty.
    [[nodiscard]] ResultList takeRoom();
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const ResultLine &line(int row) const { return m_lines[row]; }
    // The line as drawn and measured: a name of megabytes is cut to what a person can read, the
    // years kept. Made when asked for rather than kept, as a query can give hundreds of
    // thousands of lines; only a line whose name is cut is made once and kept.
    QString shownText(int row) const;

private:
    QString hint(const ResultLine &line) const;

    Query m_query = Query::Year;
    YearSpan m_span;
    ResultList m_lines;
    // Cutting a long name means checking all its bytes' encoding: done once, not per paint.
    QHash<int, QString> m_cutTexts;
};
