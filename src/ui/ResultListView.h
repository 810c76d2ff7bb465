// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QListView>

#include <vector>

class ResultListModel;

// A result list. Every row is as wide as the widest line, never narrower than the minimum, and
// the horizontal scroll range covers that width even while the list is empty, so the scroll bar
// is always there and every line can be scrolled into view. With the focus it shows a plain
// frame and always has a current line, which a screen reader is told of as the list is entered.
class ResultListView final : public QListView
{
    Q_OBJECT

public:
    explicit ResultListView(QWidget *parent = nullptr);
    void setResultModel(ResultListModel *model, int minimumWidth, int itemHeight);
    void reset() override;

    int scrollWidth() const { return m_scrollWidth; }
    int itemHeight() const { return m_itemHeight; }

    // Tells a screen reader which line is current, as Qt does when the current line moves.
    void reportCurrentLine();

protected:
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // An upper bound of the text's width; cheap, unlike measuring it.
    int estimatedWidth(const QString &text);
    void makeCurrentLineVisible();
    void describeEmptiness();

    ResultListModel *m_model = nullptr;
    int m_minimumWidth = 0;
    int m_itemHeight = 0;
    int m_scrollWidth = 0;
    std::vector<int> m_characterWidths;
    QTimer *m_reportLine; // a turn of the event loop after the focus comes
    QTimer *m_describe; // once a turn: a query empties and fills every list
};
