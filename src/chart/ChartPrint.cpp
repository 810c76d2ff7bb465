// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPrint.h"

#include "ChartExport.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartPainter.h"
#include "ChartPalette.h"
#include "ChartStyle.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// The chart's measures are pixels of a screen at this resolution; on paper they keep their size.
constexpr qreal ChartDpi = 96;
constexpr qreal FooterHeight = 20;
// Keeps the plot a hair short of its last row's bottom, so rounding never lets the next page's
// first row in.
constexpr qreal RowSlack = 0.01;

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChartPrint)
};

// The printable area in chart pixels.
QSizeF pageSize(const QPagedPaintDevice &device)
{
    const int dpi = device.logicalDpiY();
    return QSizeF(device.pageLayout().paintRectPixels(dpi).size()) * ChartDpi / qreal(dpi);
}

struct Pages
{
    QSizeF page;
    qreal frame = 0; // title, legend, axis and margins above and below the plot
    int rowsPerPage = 1;
    int count = 1;
};

Pages pagesFor(const ChartModel &model, const QPagedPaintDevice &device)
{
    Pages pages;
    pages.page = pageSize(device);
    const QSizeF chart(pages.page.width(), pages.page.height() - FooterHeight);
    const qreal plot = ChartLayout::plotRectFor(model, chart, exportOptions()).height();
    pages.frame = chart.height() - plot;
    pages.rowsPerPage = qMax(1, int(std::floor(plot / ChartStyle::RowPitch)));
    const int rows = model.shownCount();
    pages.count = qMax(1, (rows + pages.rowsPerPage - 1) / pages.rowsPerPage);
    return pages;
}

} // namespace

namespace ChartPrint {

int rowsPerPage(const ChartModel &model, const QPagedPaintDevice &device)
{
    return pagesFor(model, device).rowsPerPage;
}

int pageCount(const ChartModel &model, const QPagedPaintDevice &device)
{
    return pagesFor(model, device).count;
}

bool print(QPagedPaintDevice &device, const ChartModel &model, std::pair<double, double> years)
{
    const Pages pages = pagesFor(model, device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / ChartDpi, device.logicalDpiY() / ChartDpi);
    const ChartOptions options = exportOptions();
    ChartViewport viewport;
    viewport.fromYear = years.first;
    viewport.toYear = years.second;
    viewport.rowPitch = ChartStyle::RowPitch;
    for (int page = 0; page < pages.count; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        viewport.topRow = page * pages.rowsPerPage;
        // The last page ends below its last row, so the span and the year line end there too.
        const int rows = qBound(1, model.shownCount() - page * pages.rowsPerPage, pages.rowsPerPage);
        const QSizeF size(pages.page.width(), pages.frame + rows * ChartStyle::RowPitch - RowSlack);
        paintChart(painter, ChartLayout(model, viewport, size, options));
        painter.setFont(options.font);
        painter.setPen(ChartPalette::mutedText());
        const QRectF footer(0, pages.page.height() - FooterHeight, pages.page.width(), FooterHeight);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, pageNumberText(page + 1, pages.count));
    }
    return painter.end();
}

QString pageNumberText(int page, int pages)
{
    //: The page number at the foot of a printed page
    return Text::tr("Page %1 of %2").arg(page).arg(pages);
}

} // namespace ChartPrint
