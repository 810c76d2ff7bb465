// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultListView.h"

#include "AccessibleEvents.h"
#include "ListEncoding.h"
#include "ResultListModel.h"
#include "ShownText.h"

#include <QtGui/QAccessible>
#include <QtGui/QFocusEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Room for the item's own margins, so the last character is not clipped.
constexpr int TextMargin = 6;
// Latin script: every character of the names seen in practice has its width cached.
constexpr char16_t CachedCharacters = 0x250;
// The focus frame: wide enough to see at a glance, inside the list so the style's frame stays.
constexpr int FocusFrameWidth = 2;
// Lines that may be the widest, measured while an answer is shown and then each turn after:
// measuring one takes several microseconds, as long as bounding a thousand. Taken widest bound
// first, a few usually settle it.
constexpr int MeasuredAtOnce = 8;
constexpr int MeasuredEachTurn = 256;
// A character's width in the tables: 1/64 of a pixel, as the font engine reckons.
constexpr int WidthUnits = 64;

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

    // A line of text and nothing else, laid out once: the style's own item lays its text out
    // three times, to place it, to elide it and to draw it. A row is never narrower than its
    // text, so nothing needs eliding.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        painter->save();
        painter->setClipRect(option.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(option.palette.color(
            group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        ResultListView::drawLine(painter, option.rect.adjusted(margin, 0, -margin, 0), option.direction,
                                 index.data().toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(item);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = option.palette.color(
                group, option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        painter->restore();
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
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(0);
    connect(m_settle, &QTimer::timeout, this, [this] {
        const int before = m_scrollWidth;
        settleWidths(MeasuredEachTurn);
        // Settled a turn after the answer came: the rows and the scroll bar take the exact width.
        if (scrollWidthExact() && m_scrollWidth != before) {
            scheduleDelayedItemsLayout();
            updateGeometries();
        }
    });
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

void ResultListView::drawLine(QPainter *painter, const QRect &rect, Qt::LayoutDirection direction, const QString &text)
{
    if (direction == Qt::RightToLeft) {
        painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
        return;
    }
    // Where Qt's own aligned text puts it, without the text layout that aligning it takes.
    const QFontMetricsF metrics(painter->font(), painter->device());
    const qreal height = metrics.leading() + metrics.height();
    painter->drawText(QPointF(rect.left(), rect.top() + (rect.height() - height) / 2 + metrics.leading() + metrics.ascent()),
                      text);
}

void ResultListView::setResultModel(ResultListModel *model, int minimumWidth, int itemHeight)
{
    m_model = model;
    m_minimumWidth = m_scrollWidth = minimumWidth;
    m_measuredWidest = minimumWidth - TextMargin;
    m_itemHeight = itemHeight;
    setModel(model);
}

void ResultListView::reset()
{
    m_scrollWidth = m_minimumWidth;
    m_measuredWidest = m_minimumWidth - TextMargin;
    m_candidates.clear();
    m_settle->stop();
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
    // Shaping text is the slow part: each line's width is first bounded from its bytes, and only
    // a line whose bound beats the widest measured is measured, the widest bound first.
    makeWidthTables();
    // Only lines near the widest bound so far are kept as candidates, so that a big answer
    // takes no fresh memory for them; should the widest measure narrower than that, every line
    // is bounded again.
    const auto near = [](int widest) { return widest - widest / 8; };
    const std::size_t before = m_candidates.size();
    // The line of most bytes is measured first: a line whose bytes could not be wider even if
    // each were the widest one is then passed over without bounding it.
    int longestRow = start;
    for (int row = start + 1; row <= end; ++row) {
        if (m_model->line(row).bytes().size() > m_model->line(longestRow).bytes().size())
            longestRow = row;
    }
    m_measuredWidest = qMax(m_measuredWidest, fontMetrics().horizontalAdvance(m_model->shownText(longestRow)));
    const qsizetype passedOver = shorterThanWidest();
    const auto boundOfRow = [this, passedOver](int row) {
        const ResultLine &line = m_model->line(row);
        return line.bytes().size() < passedOver && line.name().size() <= MaxShownBytes ? 0 : estimatedWidth(row);
    };
    int widestBound = 0;
    int widestRow = -1;
    for (int row = start; row <= end; ++row) {
        const int bound = boundOfRow(row);
        if (bound <= m_measuredWidest)
            continue;
        if (bound > widestBound) {
            widestBound = bound;
            widestRow = row;
        }
        if (bound > near(widestBound))
            m_candidates.push_back({bound, row});
    }
    if (widestRow >= 0) {
        // Measuring the likely widest first leaves only its near rivals as candidates.
        m_measuredWidest = qMax(m_measuredWidest, fontMetrics().horizontalAdvance(m_model->shownText(widestRow)));
        if (m_measuredWidest < near(widestBound)) {
            m_candidates.resize(before);
            for (int row = start; row <= end; ++row) {
                if (const int bound = boundOfRow(row); bound > m_measuredWidest)
                    m_candidates.push_back({bound, row});
            }
        }
        const int measured = m_measuredWidest;
        m_candidates.erase(std::remove_if(m_candidates.begin(), m_candidates.end(),
                                          [measured](const Candidate &c) { return c.bound <= measured; }),
                           m_candidates.end());
        std::make_heap(m_candidates.begin(), m_candidates.end());
    }
    settleWidths(MeasuredAtOnce);
    QListView::rowsInserted(parent, start, end);
    // Laid out at once rather than a turn later: an answer's list comes while the query still
    // scans the lists after it, and nothing is left to do once the last one is there.
    executeDelayedItemsLayout();
    m_describe->start();
    // A new answer in the list that has the focus: its first line is the current one.
    if (hasFocus())
        makeCurrentLineVisible();
}

void ResultListView::settleWidths(int budget)
{
    const QFontMetrics metrics = fontMetrics();
    for (int measured = 0; !m_candidates.empty() && measured < budget; ++measured) {
        if (m_candidates.front().bound <= m_measuredWidest) {
            m_candidates.clear(); // no bound left beats what is measured
            break;
        }
        std::pop_heap(m_candidates.begin(), m_candidates.end());
        const int row = m_candidates.back().row;
        m_candidates.pop_back();
        m_measuredWidest = qMax(m_measuredWidest, metrics.horizontalAdvance(m_model->shownText(row)));
    }
    if (!m_candidates.empty() && m_candidates.front().bound <= m_measuredWidest)
        m_candidates.clear();
    if (!m_candidates.empty()) {
        // Until then every line can be scrolled into view all the same, and a little further.
        setScrollWidth(qMax(m_measuredWidest, m_candidates.front().bound));
        m_settle->start();
        return;
    }
    setScrollWidth(m_measuredWidest);
}

void ResultListView::setScrollWidth(int widest)
{
    m_scrollWidth = qMax(m_minimumWidth, widest + TextMargin);
}

void ResultListView::makeWidthTables()
{
    if (!m_characterWidths.empty())
        return;
    // In the font engine's own units: rounded to pixels one by one, a line's characters would
    // stray from its width by up to half a pixel each.
    const QFontMetricsF metrics(font(), this);
    const auto units = [](qreal width) { return int(std::ceil(width * WidthUnits)); };
    m_characterWidths.resize(CachedCharacters);
    for (char16_t c = 0; c < CachedCharacters; ++c)
        m_characterWidths[c] = units(metrics.horizontalAdvance(QChar(c)));
    m_byteWidths.resize(256);
    for (int byte = 0; byte < 256; ++byte)
        m_byteWidths[byte] = units(metrics.horizontalAdvance(QChar(windows1252Character(static_cast<unsigned char>(byte)))));
    m_unknownWidth = units(metrics.maxWidth());
    // What a byte adds to estimatedWidth() at most: a byte alone, half a letter of two bytes, a
    // share of a longer character.
    m_widestByte = qMax(*std::max_element(m_byteWidths.begin(), m_byteWidths.end()), (m_unknownWidth + 1) / 2);
    for (const int letter : m_characterWidths)
        m_widestByte = qMax(m_widestByte, (letter + 1) / 2);
}

qsizetype ResultListView::shorterThanWidest() const
{
    // The most bytes whose bound, each byte at its widest, stays within the widest measured.
    qsizetype bytes = qsizetype(m_measuredWidest) * WidthUnits / m_widestByte;
    while (bytes >= 0 && boundOf(int(bytes * m_widestByte)) > m_measuredWidest)
        --bytes;
    return bytes + 1;
}

int ResultListView::boundOf(int units)
{
    // Kerning and shaping change a line's width only a little from the sum of its characters'.
    const int width = (units + WidthUnits - 1) / WidthUnits;
    return width + width / 32 + 2;
}

int ResultListView::estimatedWidth(int row)
{
    const ResultLine &line = m_model->line(row);
    if (line.name().size() > MaxShownBytes)
        return estimatedWidth(m_model->shownText(row));
    // Whether the line is UTF-8 or Windows-1252 is a matter of all its bytes. Letters of two
    // bytes alone make valid UTF-8; with any other byte above ASCII, each character counts as
    // the wider of what it is in either.
    const QByteArrayView bytes = line.bytes();
    const auto *at = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = at + bytes.size();
    // A byte of a character of three or four bytes in UTF-8: together they reach one or two
    // unknown characters.
    const int share = (m_unknownWidth + 1) / 2;
    const int *const byteWidths = m_byteWidths.data();
    int ascii = 0; // the same in either reading
    int asUtf8 = 0;
    int wider = 0;
    bool utf8 = true;
    while (at < end) {
        // Most names are ASCII but for a letter or two: their runs take the short loop.
        while (at < end && *at < 0x80)
            ascii += byteWidths[*at++];
        if (at == end)
            break;
        const unsigned char byte = *at;
        if (byte >= 0xC2 && byte < 0xE0 && end - at >= 2 && (at[1] & 0xC0) == 0x80) {
            const char16_t c = char16_t((byte & 0x1F) << 6 | (at[1] & 0x3F));
            const int letter = c < CachedCharacters ? m_characterWidths[c] : m_unknownWidth;
            asUtf8 += letter;
            wider += qMax(letter, byteWidths[byte] + byteWidths[at[1]]);
            at += 2;
        } else {
            utf8 = false;
            wider += qMax(share, byteWidths[byte]);
            ++at;
        }
    }
    return boundOf(ascii + (utf8 ? asUtf8 : wider));
}

int ResultListView::estimatedWidth(const QString &text)
{
    makeWidthTables();
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < CachedCharacters ? m_characterWidths[c.unicode()] : m_unknownWidth;
    return boundOf(width);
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
