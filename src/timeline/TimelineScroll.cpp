// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineScroll.h"

#include "ChartModel.h"

#include <cmath>

namespace {

constexpr double MaxPixels = 1e9; // well within an int, for any chart a screen can scroll

int pixels(double value)
{
    return int(std::lround(qBound(0.0, value, MaxPixels)));
}

} // namespace

namespace TimelineScrolling {

TimelineScroll of(const ChartViewport &viewport, const ChartModel &model, QSizeF plot)
{
    TimelineScroll scroll;
    const double years = viewport.toYear - viewport.fromYear;
    if (plot.width() > 0 && years > 0) {
        const auto [fitFrom, fitTo] = model.fittedYears();
        const double perYear = plot.width() / years;
        scroll.across = {pixels((fitTo - fitFrom) * perYear), pixels(plot.width()),
                         pixels((viewport.fromYear - (fitFrom - years / 2)) * perYear)};
    }
    if (viewport.rowPitch > 0) {
        const double rows = model.shownCount() * viewport.rowPitch;
        scroll.down
            = {pixels(rows - plot.height()), pixels(plot.height()), pixels(viewport.topRow * viewport.rowPitch)};
    }
    return scroll;
}

ChartViewport scrolledTo(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, QPoint values)
{
    ChartViewport result = viewport;
    const double years = viewport.toYear - viewport.fromYear;
    if (plot.width() > 0 && years > 0) {
        const double fitFrom = model.fittedYears().first;
        result.fromYear = fitFrom - years / 2 + values.x() * years / plot.width();
        result.toYear = result.fromYear + years;
    }
    if (viewport.rowPitch > 0)
        result.topRow = values.y() / viewport.rowPitch;
    return ChartNavigation::clamped(result, model, plot);
}

} // namespace TimelineScrolling
