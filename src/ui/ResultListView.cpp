// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultListView.h"

#include "AccessibleEvents.h"
#include "ResultListModel.h"

#include <QtGui/QAccessible>
#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

namespace {

// Room for the item's own margins, so the last character is not clipped.
constexpr int TextMargin = 6;
// Latin script: every character of the names seen in practice has its width cached.
constexpr char16_t CachedCharacters = 0x250;
// The focus frame: wide enough to see at a glance, inside the list so the style's frame stays.
constexpr int FocusFrameWidth = 2;

// Every row the view's scrolling width wide and its item height high.
class ResultLineDelegate final : public QStyledItemDelegate
{
public:
    explicit ResultLineDelegate(ResultListView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {m_view->scrollWidth(), m_view->itemHeight()};
    }

private:
    const ResultListView *m_view;
};

} // namespace

ResultListView::ResultListView(QWidget *parent)
    : QListView(parent)
    , m_reportLine(new QTimer(this))
{
    m_reportLine->setSingleShot(true);
    m_reportLine->setInterval(0);
    connect(m_reportLine, &QTimer::timeout, this, &ResultListView::reportCurrentLine);
    // Told to a screen reader each time: a list emptied and filled again in one query would send
    // two events for nothing, and a flood of them makes the reader drop the answer's announcement.
    m_describe = new QTimer(this);
    m_describe->setSingleShot(true);
    m_describe->setInterval(0);
    connect(m_describe, &QTimer::timeout, this, &ResultListView::describeEmptiness);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The scroll range never fits the view, so the bar is always needed. Shown only as needed, the
    // bar and the list's own layout would hide and show it in turn forever.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setItemDelegate(new ResultLineDelegate(this));
    describeEmptiness();
}

void ResultListView::setResultModel(ResultListModel *model, int minimumWidth, int itemHeight)
{
    m_model = model;
    m_minimumWidth = m_scrollWidth = minimumWidth;
    m_itemHeight = itemHeight;
    setModel(model);
}

void ResultListView::reset()
{
    m_scrollWidth = m_minimumWidth;
    QListView::reset();
    m_describe->start();
}

void ResultListView::describeEmptiness()
{
    // A screen reader says a list's name and item count; an empty list gets a word for its count.
    const bool empty = !model() || model()->rowCount() == 0;
    const QString description = empty ? tr("Empty") : QString();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void ResultListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    describeEmptiness(); // before Qt tells the screen reader of the focus
    makeCurrentLineVisible();
    // Qt reports the current line before the list itself, and the screen reader then forgets the
    // line; told again once the list has the focus, it reads the line where the focus is.
    if (event->reason() != Qt::PopupFocusReason)
        m_reportLine->start();
}

void ResultListView::makeCurrentLineVisible()
{
    // Qt makes the first line current without selecting it, which shows only as a faint dotted
    // outline; selected, the current line stands out.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    else if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void ResultListView::reportCurrentLine()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex().row());
    sendAccessibleEvent(&focus);
}

void ResultListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), FocusFrameWidth));
    const int inset = FocusFrameWidth / 2;
    painter.drawRect(viewport()->rect().adjusted(inset, inset, -inset, -inset));
}

void ResultListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // Shaping text is the slow part: each line's width is first estimated from the widths of
    // its characters, and only a line that may beat the widest so far is measured.
    int widest = m_scrollWidth - TextMargin;
    for (int row = start; row <= end; ++row) {
        const QString text = m_model->shownText(row);
        if (estimatedWidth(text) > widest)
            widest = qMax(widest, fontMetrics().horizontalAdvance(text));
    }
    m_scrollWidth = qMax(m_minimumWidth, widest + TextMargin);
    QListView::rowsInserted(parent, start, end);
    m_describe->start();
    // A new answer in the list that has the focus: its first line is the current one.
    if (hasFocus())
        makeCurrentLineVisible();
}

int ResultListView::estimatedWidth(const QString &text)
{
    const QFontMetrics metrics = fontMetrics();
    if (m_characterWidths.empty()) {
        m_characterWidths.resize(CachedCharacters);
        for (char16_t c = 0; c < CachedCharacters; ++c)
            m_characterWidths[c] = metrics.horizontalAdvance(QChar(c));
    }
    const int unknown = metrics.maxWidth();
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < CachedCharacters ? m_characterWidths[c.unicode()] : unknown;
    // Kerning and shaping change a line's width only a little from the sum of its characters.
    return width + width / 8 + 4;
}

void ResultListView::updateGeometries()
{
    QListView::updateGeometries();
    if (m_model) {
        QScrollBar *bar = horizontalScrollBar();
        bar->setRange(0, qMax(0, m_scrollWidth - viewport()->width()));
        bar->setPageStep(viewport()->width());
    }
}
