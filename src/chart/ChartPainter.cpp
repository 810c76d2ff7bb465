#include "ChartPainter.h"

#include "ChartDensity.h"
#include "ChartHint.h"
#include "ChartLayout.h"
#include "ChartPalette.h"
#include "ChartStyle.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

using namespace ChartStyle;

namespace {

constexpr qreal EmphasisPen = 2;
constexpr qreal YearLinePen = 2;
constexpr qreal LabelPad = 3;
constexpr int FadedAlpha = 0;

QColor faded(QColor colour)
{
    colour.setAlpha(FadedAlpha);
    return colour;
}

// A fill that fades out towards the ends whose year is not given.
QBrush barBrush(const QRectF &rect, const QColor &colour, bool fadedStart, bool fadedEnd)
{
    if (!fadedStart && !fadedEnd)
        return colour;
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, fadedStart ? faded(colour) : colour);
    gradient.setColorAt(1, fadedEnd ? faded(colour) : colour);
    return gradient;
}

void paintLegend(QPainter &painter, const ChartLayout &layout)
{
    painter.setFont(layout.options().font);
    for (const LegendPlace &entry : layout.legend()) {
        const QColor colour = ChartPalette::category(entry.category);
        painter.setPen(colour.darker());
        painter.setBrush(entry.enabled ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawRect(entry.swatch);
        painter.setPen(entry.enabled ? ChartPalette::text() : ChartPalette::mutedText());
        QRectF text = entry.rect;
        text.setLeft(entry.swatch.right() + LabelPad + 1);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
}

void paintAxis(QPainter &painter, const ChartLayout &layout)
{
    const QRectF plot = layout.plotRect();
    const QRectF axis = layout.axisRect();
    painter.setFont(layout.options().font);
    for (const AxisTick &tick : layout.ticks()) {
        const qreal x = layout.xOf(double(tick.year));
        if (tick.major) {
            painter.setPen(ChartPalette::grid());
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        painter.setPen(ChartPalette::mutedText());
        const qreal length = tick.major ? TickLength : TickLength / 2;
        painter.drawLine(QPointF(x, axis.bottom() - length), QPointF(x, axis.bottom()));
        if (tick.major) {
            const QRectF label(x - MinLabelSpacing / 2, axis.top(), MinLabelSpacing, axis.height() - TickLength);
            painter.drawText(label, Qt::AlignCenter, tick.label);
        }
    }
    painter.drawLine(axis.bottomLeft(), axis.bottomRight());
}

void paintSpan(QPainter &painter, const ChartLayout &layout)
{
    if (const std::optional<QRectF> span = layout.spanRect()) {
        const RowYears years = layout.spanYears();
        painter.fillRect(*span, barBrush(*span, ChartPalette::span(), years.fadedStart, years.fadedEnd));
    }
}

void paintBars(QPainter &painter, const ChartLayout &layout)
{
    for (const BarPlace &place : layout.bars()) {
        if (place.bar.width() <= 0)
            continue;
        painter.setPen(place.emphasised ? QPen(ChartPalette::emphasis(), EmphasisPen) : QPen(Qt::NoPen));
        painter.setBrush(barBrush(place.bar, place.colour, place.fadedStart, place.fadedEnd));
        painter.drawRect(place.bar);
    }
}

void paintNames(QPainter &painter, const ChartLayout &layout)
{
    const QFont bold = layout.boldFont();
    for (const BarPlace &place : layout.bars()) {
        if (place.namePlace == NamePlace::None || place.shownName.isEmpty())
            continue;
        painter.setFont(place.emphasised ? bold : layout.options().font);
        if (place.namePlace == NamePlace::Inside && !place.fadedStart && !place.fadedEnd)
            painter.setPen(ChartPalette::textOn(place.colour));
        else
            painter.setPen(place.namePlace == NamePlace::Alone ? ChartPalette::mutedText() : ChartPalette::text());
        painter.drawText(place.nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, place.shownName);
    }
}

// A small label at the top of the plot beside a vertical line.
void paintLineLabel(QPainter &painter, const ChartLayout &layout, qreal x, const QString &text)
{
    const QRectF plot = layout.plotRect();
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(text) + 2 * LabelPad;
    const qreal left = x + width + LabelPad <= plot.right() ? x + LabelPad : x - LabelPad - width;
    const QRectF box(left, plot.top() + LabelPad, width, metrics.height() + LabelPad);
    painter.fillRect(box, ChartPalette::background());
    painter.drawText(box, Qt::AlignCenter, text);
}

void paintMarks(QPainter &painter, const ChartLayout &layout, const ChartDecorations &decorations)
{
    const QRectF plot = layout.plotRect();
    painter.setFont(layout.options().font);
    if (const std::optional<double> x = layout.yearLineX()) {
        painter.setPen(QPen(ChartPalette::yearLine(), YearLinePen));
        painter.drawLine(QPointF(*x, plot.top()), QPointF(*x, plot.bottom()));
        paintLineLabel(painter, layout, *x, QString::number(layout.model().answer().span.toYear));
    }
    if (decorations.selectedShownIndex >= 0) {
        const qreal top = layout.rowTop(decorations.selectedShownIndex);
        painter.setPen(QPen(ChartPalette::cursor(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(plot.left(), top, plot.width(), layout.viewport().rowPitch));
    }
    if (decorations.cursorYear) {
        const qreal x = layout.xOf(double(*decorations.cursorYear) + 0.5);
        painter.setPen(QPen(ChartPalette::cursor(), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(ChartPalette::cursor());
        const int alive = layout.model().aliveIn(*decorations.cursorYear);
        paintLineLabel(painter, layout, x, ChartHint::cursorText(*decorations.cursorYear, alive));
    }
}

void paintTitle(QPainter &painter, const ChartLayout &layout)
{
    QFont font = layout.boldFont();
    font.setPixelSize(TitlePixelSize);
    painter.setFont(font);
    painter.setPen(ChartPalette::text());
    const QString text = QFontMetricsF(font).elidedText(layout.title(), Qt::ElideRight, layout.titleRect().width());
    painter.drawText(layout.titleRect(), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

void paintChart(QPainter &painter, const ChartLayout &layout, const ChartDecorations &decorations)
{
    painter.save();
    const QRectF whole(QPointF(0, 0), layout.size());
    painter.fillRect(whole, ChartPalette::background());
    if (!layout.model().hasQuery()) {
        painter.setFont(layout.options().font);
        painter.setPen(ChartPalette::mutedText());
        painter.drawText(whole, Qt::AlignCenter | Qt::TextWordWrap, ChartHint::noQueryText());
        painter.restore();
        return;
    }
    if (!layout.title().isEmpty())
        paintTitle(painter, layout);
    paintLegend(painter, layout);
    painter.setClipRect(layout.plotRect().united(layout.axisRect()));
    paintAxis(painter, layout);
    painter.setClipRect(layout.plotRect());
    paintSpan(painter, layout);
    if (layout.density()) {
        const qreal scale = painter.device()->devicePixelRatioF();
        painter.drawImage(layout.plotRect().topLeft(), chartDensity(layout, qMax(1.0, scale)));
    } else {
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintBars(painter, layout);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintNames(painter, layout);
    }
    paintMarks(painter, layout, decorations);
    painter.restore();
}
