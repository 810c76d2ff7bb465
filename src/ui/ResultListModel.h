#pragma once

#include "Contemporaries.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <vector>

class QFontMetrics;

// One result list: the hits of one category as "name birth-death" lines, in the order found.
// Every row reports the same size: the list's item height, and as width the larger of the
// minimum scrolling width and the widest line, so the view can scroll every line into view.
class ResultListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    ResultListModel(const QFont &font, int minimumWidth, int itemHeight, QObject *parent = nullptr);

    // What the hits answer, for the hints on hover: an artist's lifetime or a single year.
    enum class Query { Artist, Year };
    void setQuery(Query query, YearSpan span);

    void append(const ResultList &lines);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const ResultLine &line(int row) const { return m_lines[row]; }
    int scrollWidth() const { return m_scrollWidth; }

private:
    QString hint(const ResultLine &line) const;
    // An upper bound of the text's width; cheap, unlike measuring it.
    int estimatedWidth(const QFontMetrics &metrics, const QString &text);

    QFont m_font;
    int m_minimumWidth;
    int m_itemHeight;
    int m_scrollWidth;
    Query m_query = Query::Year;
    YearSpan m_span;
    ResultList m_lines;
    QStringList m_texts;
    std::vector<int> m_characterWidths;
};
