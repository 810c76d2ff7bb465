// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline's keys, mouse and wheel.
#include "TimelineView.h"

#include "ChartHint.h"

#include <QtGui/QHelpEvent>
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
        break;
    case Qt::Key_Up:
        selectShown(shown < 0 ? int(std::ceil(m_viewport.topRow)) : shown - 1);
        break;
    case Qt::Key_Down:
        selectShown(shown < 0 ? int(std::ceil(m_viewport.topRow)) : shown + 1);
        break;
    case Qt::Key_PageUp:
        selectShown(qMax(0, shown) - page);
        break;
    case Qt::Key_PageDown:
        selectShown(qMax(0, shown) + page);
        break;
    case Qt::Key_Home:
        selectShown(0);
        break;
    case Qt::Key_End:
        selectShown(m_model.shownCount() - 1);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return zoomBy(ZoomStep);
    case Qt::Key_Minus:
        return zoomBy(1 / ZoomStep);
    default:
        return QWidget::keyPressEvent(event);
    }
    Q_EMIT spokenChanged();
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
    if (shown >= 0) {
        selectShown(shown);
        Q_EMIT spokenChanged();
    }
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
