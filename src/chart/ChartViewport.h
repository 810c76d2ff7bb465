// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartStyle.h"

#include <QtCore/QPointF>
#include <QtCore/QSizeF>

class ChartModel;

// What part of the chart is in view: a year range across the plot's width and a band of rows
// down it. Zooming scales both, so zooming out far enough shows every row at once (as a density
// once rows are thinner than a pixel); rows never grow beyond their full height.
struct ChartViewport
{
    double fromYear = 0;
    double toYear = 100;
    double rowPitch = ChartStyle::RowPitch; // pixels per row
    double topRow = 0; // the row at the plot's top edge, fractional

    double xOf(double year, double plotWidth) const { return (year - fromYear) / (toYear - fromYear) * plotWidth; }
    double yearAt(double x, double plotWidth) const { return fromYear + x / plotWidth * (toYear - fromYear); }
};

namespace ChartNavigation {

// Every year in view; rows at their full height from the top, or (fitRows) every row in view.
ChartViewport fitted(const ChartModel &model, QSizeF plot, bool fitRows);
// Zoomed by the factor (above 1 zooms in) keeping the year and row under the anchor in place.
// The anchor is relative to the plot's top left corner.
ChartViewport zoomed(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, QPointF anchor,
                     double factor);
// Moved by that many pixels: positive x shows later years, positive y later rows.
ChartViewport panned(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, QPointF pixels);
// Scrolled the least so that the shown row is wholly in view.
ChartViewport withRowInView(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, int shownIndex);
// Within bounds: no wider than a few fitted ranges, no narrower than a few years, rows between
// fitting all and their full height, and not scrolled past the first or last row.
ChartViewport clamped(const ChartViewport &viewport, const ChartModel &model, QSizeF plot);

} // namespace ChartNavigation
