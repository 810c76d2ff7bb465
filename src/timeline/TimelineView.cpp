// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineView.h"

#include "ChartHint.h"
#include "ChartPainter.h"
#include "ChartStyle.h"

#include <QtGui/QAccessible>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include <cmath>

namespace {

constexpr double WheelNotch = 120; // angle delta of one notch
constexpr double ScrollRowsPerNotch = 3;
constexpr double PanShareOfWidth = 0.1; // of the view, per notch of a sideways wheel
constexpr int BigYearStep = 10; // Shift with Left/Right

} // namespace

TimelineView::TimelineView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("timelineView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Timeline"));
    updateDescription();
}

ChartOptions TimelineView::chartOptions() const
{
    ChartOptions options;
    options.font = font();
    return options;
}

ChartLayout TimelineView::chartLayout() const
{
    return ChartLayout(m_model, m_viewport, size(), chartOptions());
}

QSizeF TimelineView::plotSize() const
{
    return ChartLayout::plotRectFor(m_model, size(), chartOptions()).size();
}

void TimelineView::setAnswer(const TimelineAnswer &answer)
{
    const ChartModel previous = std::move(m_model);
    m_model = ChartModel(answer);
    for (const ArtistCategory category : AllCategories)
        m_model.setEnabled(category, previous.isEnabled(category));
    m_viewport = ChartNavigation::fitted(m_model, plotSize(), false);
    m_cursorYear.reset();
    m_selectedRow = -1;
    if (m_model.hasQuery())
        m_cursorYear = answer.span.fromYear;
    if (m_model.artistRow() >= 0 && m_model.shownIndexOf(m_model.artistRow()) >= 0) {
        m_selectedRow = m_model.artistRow();
        // The chosen artist near the top, with some of the earlier-born above.
        const double above = plotSize().height() / m_viewport.rowPitch / 3;
        m_viewport.topRow = m_model.shownIndexOf(m_selectedRow) - above;
        m_viewport = ChartNavigation::clamped(m_viewport, m_model, plotSize());
    }
    updateDescription();
    update();
}

QString TimelineView::selectedHint() const
{
    if (m_selectedRow < 0)
        return m_model.hasQuery() ? QString() : ChartHint::noQueryText();
    return ChartHint::hint(m_model, m_model.rows()[std::size_t(m_selectedRow)], m_cursorYear);
}

void TimelineView::updateDescription()
{
    const QString description = selectedHint();
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TimelineView::setViewport(const ChartViewport &viewport)
{
    m_viewport = viewport;
    update();
}

QPointF TimelineView::plotAnchor() const
{
    // Keys zoom around the cursor's year and the selected bar, or the middle.
    const ChartLayout layout = chartLayout();
    const QRectF plot = layout.plotRect();
    QPointF anchor = plot.center() - plot.topLeft();
    if (m_cursorYear) {
        const double x = layout.xOf(double(*m_cursorYear) + 0.5) - plot.left();
        if (x >= 0 && x <= plot.width())
            anchor.setX(x);
    }
    const int shown = m_selectedRow >= 0 ? m_model.shownIndexOf(m_selectedRow) : -1;
    const double y = (shown + 0.5 - m_viewport.topRow) * m_viewport.rowPitch;
    if (shown >= 0 && y >= 0 && y <= plot.height())
        anchor.setY(y);
    return anchor;
}

void TimelineView::zoomBy(double factor)
{
    setViewport(ChartNavigation::zoomed(m_viewport, m_model, plotSize(), plotAnchor(), factor));
}

void TimelineView::fitAll()
{
    setViewport(ChartNavigation::fitted(m_model, plotSize(), true));
}

void TimelineView::setCategoryEnabled(ArtistCategory category, bool enabled)
{
    if (m_model.isEnabled(category) == enabled)
        return;
    m_model.setEnabled(category, enabled);
    if (m_selectedRow >= 0 && m_model.shownIndexOf(m_selectedRow) < 0)
        m_selectedRow = -1;
    setViewport(ChartNavigation::clamped(m_viewport, m_model, plotSize()));
    updateDescription();
    Q_EMIT categoriesChanged();
}

void TimelineView::setCursorYear(qint64 year)
{
    if (m_cursorYear == year)
        return;
    m_cursorYear = year;
    updateDescription();
    update();
}

void TimelineView::keepCursorInView()
{
    if (!m_cursorYear)
        return;
    const double years = m_viewport.toYear - m_viewport.fromYear;
    ChartViewport viewport = m_viewport;
    if (double(*m_cursorYear) < viewport.fromYear)
        viewport.fromYear = double(*m_cursorYear);
    else if (double(*m_cursorYear + 1) > viewport.toYear)
        viewport.fromYear = double(*m_cursorYear + 1) - years;
    viewport.toYear = viewport.fromYear + years;
    setViewport(viewport);
}

void TimelineView::selectShown(int shownIndex)
{
    if (m_model.shownCount() == 0)
        return;
    shownIndex = qBound(0, shownIndex, m_model.shownCount() - 1);
    m_selectedRow = m_model.shown()[std::size_t(shownIndex)];
    setViewport(ChartNavigation::withRowInView(m_viewport, m_model, plotSize(), shownIndex));
    updateDescription();
}

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int shown = m_selectedRow >= 0 ? m_model.shownIndexOf(m_selectedRow) : -1;
    paintChart(painter, chartLayout(), {m_cursorYear, shown});
}

void TimelineView::resizeEvent(QResizeEvent *)
{
    m_viewport = ChartNavigation::clamped(m_viewport, m_model, plotSize());
}

void TimelineView::keyPressEvent(QKeyEvent *event)
{
    const int shown = m_selectedRow >= 0 ? m_model.shownIndexOf(m_selectedRow) : -1;
    const int page = qMax(1, int(plotSize().height() / m_viewport.rowPitch) - 1);
    const int yearStep = event->modifiers() & Qt::ShiftModifier ? BigYearStep : 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        setCursorYear(m_cursorYear.value_or(qint64(m_viewport.fromYear))
                      + (event->key() == Qt::Key_Left ? -yearStep : yearStep));
        keepCursorInView();
        return;
    case Qt::Key_Up:
        return selectShown(shown < 0 ? int(std::ceil(m_viewport.topRow)) : shown - 1);
    case Qt::Key_Down:
        return selectShown(shown < 0 ? int(std::ceil(m_viewport.topRow)) : shown + 1);
    case Qt::Key_PageUp:
        return selectShown(qMax(0, shown) - page);
    case Qt::Key_PageDown:
        return selectShown(qMax(0, shown) + page);
    case Qt::Key_Home:
        return selectShown(0);
    case Qt::Key_End:
        return selectShown(m_model.shownCount() - 1);
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return zoomBy(ZoomStep);
    case Qt::Key_Minus:
        return zoomBy(1 / ZoomStep);
    default:
        QWidget::keyPressEvent(event);
    }
}

void TimelineView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressPosition = event->position();
    m_pressViewport = m_viewport;
    m_dragging = false;
}

void TimelineView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressPosition && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = event->position() - *m_pressPosition;
        m_dragging = m_dragging || moved.manhattanLength() >= QApplication::startDragDistance();
        if (m_dragging)
            setViewport(ChartNavigation::panned(m_pressViewport, m_model, plotSize(), -moved));
    }
    const ChartLayout layout = chartLayout();
    if (m_model.hasQuery() && layout.plotRect().contains(event->position()))
        setCursorYear(layout.cursorYearAt(event->position().x()));
}

void TimelineView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressPosition && !m_dragging)
        click(event->position());
    m_pressPosition.reset();
    m_dragging = false;
}

void TimelineView::click(QPointF position)
{
    const ChartLayout layout = chartLayout();
    for (const LegendPlace &entry : layout.legend()) {
        if (entry.rect.contains(position))
            return setCategoryEnabled(entry.category, !entry.enabled);
    }
    const int shown = layout.shownIndexAt(position);
    if (shown >= 0)
        selectShown(shown);
}

void TimelineView::wheelEvent(QWheelEvent *event)
{
    const QPointF notches = QPointF(event->angleDelta()) / WheelNotch;
    const QSizeF plot = plotSize();
    if (event->modifiers() & Qt::ControlModifier) {
        const QPointF anchor = event->position() - chartLayout().plotRect().topLeft();
        setViewport(ChartNavigation::zoomed(m_viewport, m_model, plot, anchor, std::pow(ZoomStep, notches.y())));
    } else {
        // Shift turns the wheel sideways, through the years.
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        const double sideways = shift ? notches.y() : notches.x();
        const double down = shift ? 0 : notches.y();
        const QPointF pixels(-sideways * plot.width() * PanShareOfWidth,
                             -down * ScrollRowsPerNotch * m_viewport.rowPitch);
        setViewport(ChartNavigation::panned(m_viewport, m_model, plot, pixels));
    }
    event->accept();
}

bool TimelineView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        showHint(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void TimelineView::showHint(const QPoint &position, const QPoint &globalPosition)
{
    const ChartLayout layout = chartLayout();
    const int shown = layout.shownIndexAt(position);
    if (shown < 0) {
        QToolTip::hideText();
        return;
    }
    const ChartRow &row = m_model.shownRow(shown);
    QString hint = ChartHint::hint(m_model, row, layout.cursorYearAt(position.x()));
    // A tooltip takes text that looks like markup as markup; a name is shown as typed.
    if (Qt::mightBeRichText(hint))
        hint = Qt::convertFromPlainText(hint, Qt::WhiteSpaceNoWrap);
    QToolTip::showText(globalPosition, hint, this);
}
