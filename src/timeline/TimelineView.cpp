// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineView.h"

#include "ChartHint.h"
#include "ChartPainter.h"
#include "ChartPalette.h"
#include "ChartStyle.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QEvent>
#include <QtGui/QPainter>

TimelineView::TimelineView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("timelineView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Timeline"));
    updateDescription();
    connect(&m_details, &QFutureWatcher<AnswerDetails>::finished, this, &TimelineView::takeDetails);
}

ChartOptions TimelineView::chartOptions() const
{
    ChartOptions options;
    options.font = font();
    options.scheme = ChartPalette::schemeFor(palette().color(QPalette::Window));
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

TimelineView::~TimelineView()
{
    stopReading();
}

void TimelineView::stopReading()
{
    if (!m_stopReading)
        return;
    m_stopReading->store(true);
    m_details.waitForFinished();
    m_details.setFuture(QFuture<AnswerDetails>());
    m_stopReading.reset();
}

void TimelineView::setAnswer(const QueryAnswer &answer)
{
    stopReading();
    m_model.setAnswer(answer);
    // A plain list costs one more read of it, away from the window's thread.
    if (m_model.hasQuery()) {
        auto stop = std::make_shared<std::atomic<bool>>(false);
        m_stopReading = stop;
        m_details.setFuture(QtConcurrent::run([copy = std::make_shared<QueryAnswer>(answer), stop] {
            AnswerDetails details = readAnswerDetails(*copy, stop.get());
            *copy = QueryAnswer();
            return details;
        }));
    }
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
    Q_EMIT viewportChanged();
    Q_EMIT spokenChanged();
}

QString TimelineView::selectedHint() const
{
    if (m_selectedRow < 0)
        return m_model.hasQuery() ? QString() : ChartHint::noQueryText();
    return ChartHint::hint(m_model, m_model.rows()[std::size_t(m_selectedRow)], m_cursorYear);
}

QString TimelineView::spokenText() const
{
    if (!m_model.hasQuery())
        return {};
    if (m_selectedRow >= 0)
        return selectedHint();
    if (m_cursorYear)
        return ChartHint::cursorText(*m_cursorYear, m_model.aliveIn(*m_cursorYear), m_model.yearsBC());
    return {};
}

QRect TimelineView::spokenArea() const
{
    const int shown = m_selectedRow >= 0 ? m_model.shownIndexOf(m_selectedRow) : -1;
    const BarPlace *bar = shown >= 0 ? chartLayout().barOf(shown) : nullptr;
    return bar ? bar->bar.toAlignedRect() & rect() : QRect();
}

void TimelineView::updateDescription()
{
    // Qt tells accessibility clients of the change itself.
    const QString description = selectedHint();
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void TimelineView::setViewport(const ChartViewport &viewport)
{
    m_viewport = viewport;
    update();
    Q_EMIT viewportChanged();
}

TimelineScroll TimelineView::scroll() const
{
    return TimelineScrolling::of(m_viewport, m_model, plotSize());
}

void TimelineView::scrollTo(QPoint values)
{
    setViewport(TimelineScrolling::scrolledTo(m_viewport, m_model, plotSize(), values));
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

void TimelineView::afterShownChanged()
{
    if (m_selectedRow >= 0 && m_model.shownIndexOf(m_selectedRow) < 0)
        m_selectedRow = -1;
    setViewport(ChartNavigation::clamped(m_viewport, m_model, plotSize()));
    updateDescription();
}

void TimelineView::setCategoryEnabled(ArtistCategory category, bool enabled)
{
    if (m_model.isEnabled(category) == enabled)
        return;
    m_model.setEnabled(category, enabled);
    afterShownChanged();
    Q_EMIT categoriesChanged();
    Q_EMIT spokenChanged();
}

void TimelineView::setFilter(const QString &text)
{
    if (m_model.filter().text() == text)
        return;
    const QString spoken = spokenText();
    m_model.setFilter(ChartFilter(text));
    afterShownChanged();
    if (spokenText() != spoken)
        Q_EMIT spokenChanged();
}

void TimelineView::setYearsBC(bool on)
{
    if (m_model.yearsBC() == on)
        return;
    m_model.setYearsBC(on);
    updateDescription();
    update();
}

void TimelineView::takeDetails()
{
    if (!m_stopReading || m_details.future().resultCount() == 0)
        return;
    m_stopReading.reset();
    const QString spoken = spokenText();
    m_model.setDetails(m_details.result());
    afterShownChanged();
    update();
    Q_EMIT detailsRead();
    if (spokenText() != spoken)
        Q_EMIT spokenChanged();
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
    Q_EMIT viewportChanged();
}

void TimelineView::changeEvent(QEvent *event)
{
    // A new colour scheme draws the chart anew in it.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
