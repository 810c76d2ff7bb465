// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartViewport.h"

#include "ChartModel.h"
#include "ChartStyle.h"

#include <algorithm>

namespace {

// The row height at which every shown row fits, but never more than RowPitch. In a plot 600 high,
// 100 rows get 6 pixels each, while 10 rows stay at 20. Without rows or height there is nothing to
// divide, so the full height is returned.
double fitPitch(const ChartModel &model, QSizeF plot)
{
    if (model.shownCount() == 0 || plot.height() <= 0)
        return ChartStyle::RowPitch;
    return qMin(ChartStyle::RowPitch, plot.height() / model.shownCount());
}

} // namespace

namespace ChartNavigation {

// The view starts at the first row. Without fitRows the rows keep their full height, and those
// beyond the plot are reached by scrolling.
ChartViewport fitted(const ChartModel &model, QSizeF plot, bool fitRows)
{
    const auto [from, to] = model.fittedYears();
    return {from, to, fitRows ? fitPitch(model, plot) : ChartStyle::RowPitch, 0};
}

ChartViewport clamped(const ChartViewport &viewport, const ChartModel &model, QSizeF plot)
{
    ChartViewport result = viewport;
    const auto [fitFrom, fitTo] = model.fittedYears();
    const double maxYears = (fitTo - fitFrom) * ChartStyle::MaxZoomOut;
    // The fitted range is never under MinFitYears, so the upper limit stays well above
    // MinVisibleYears and the clamp's bounds are in order.
    double years = std::clamp(viewport.toYear - viewport.fromYear, ChartStyle::MinVisibleYears, maxYears);
    // The middle of the view stays over the fitted range.
    const double middle = std::clamp((viewport.fromYear + viewport.toYear) / 2, fitFrom, fitTo);
    result.fromYear = middle - years / 2;
    result.toYear = middle + years / 2;
    // The row height must be settled before topRow, whose limit depends on it. With 100 rows of 20
    // pixels in a plot 600 high, 30 are in view and topRow can reach 70; when all rows fit it is
    // held at 0.
    result.rowPitch = std::clamp(viewport.rowPitch, fitPitch(model, plot), ChartStyle::RowPitch);
    const double rowsInView = plot.height() / result.rowPitch;
    result.topRow = std::clamp(viewport.topRow, 0.0, qMax(0.0, model.shownCount() - rowsInView));
    return result;
}

// Keeps the year and the row under the anchor in place while the scale changes; a factor above 1
// zooms in. The final clamping may still shift them at the limits.
ChartViewport zoomed(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, QPointF anchor, double factor)
{
    if (plot.width() <= 0 || factor <= 0)
        return viewport;
    const double anchorYear = viewport.yearAt(anchor.x(), plot.width());
    const double anchorRow = viewport.topRow + anchor.y() / viewport.rowPitch;
    ChartViewport result = viewport;
    const double years = (viewport.toYear - viewport.fromYear) / factor;
    const double share = anchor.x() / plot.width();
    // With 100 years in view, an anchor a quarter of the way across at 1825 and a factor of 2, 50
    // years remain and the view runs from 1812.5 to 1862.5.
    result.fromYear = anchorYear - share * years;
    result.toYear = result.fromYear + years;
    result.rowPitch = std::clamp(viewport.rowPitch * factor, fitPitch(model, plot), ChartStyle::RowPitch);
    // Uses the row height after clamping, so the anchored row holds still even when the rows can't
    // grow or shrink further.
    result.topRow = anchorRow - anchor.y() / result.rowPitch;
    return clamped(result, model, plot);
}

ChartViewport panned(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, QPointF pixels)
{
    if (plot.width() <= 0)
        return viewport;
    ChartViewport result = viewport;
    // Positive pixels move the view to later years and lower rows: 200 pixels in a plot 800 wide
    // showing 100 years shift it by 25.
    const double years = pixels.x() / plot.width() * (viewport.toYear - viewport.fromYear);
    result.fromYear += years;
    result.toYear += years;
    result.topRow += pixels.y() / viewport.rowPitch;
    return clamped(result, model, plot);
}

ChartViewport withRowInView(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, int shownIndex)
{
    ChartViewport result = viewport;
    // Scrolls no further than needed: a row above the view becomes the top one, a row below it the
    // last. With 10 rows in view from row 0, index 12 moves topRow to 3.
    const double rowsInView = plot.height() / viewport.rowPitch;
    if (shownIndex < viewport.topRow)
        result.topRow = shownIndex;
    else if (shownIndex + 1 > viewport.topRow + rowsInView)
        result.topRow = shownIndex + 1 - rowsInView;
    return clamped(result, model, plot);
}

} // namespace ChartNavigation
