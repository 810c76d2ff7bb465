// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartViewport.h"

#include <QtCore/QPoint>

// The viewport as two scroll bars, in pixels of the plot at the current zoom. Across, the bar
// covers every place the view can pan to: its middle anywhere over the fitted years. Down, the
// rows.
struct ScrollBarState
{
    int maximum = 0;
    int pageStep = 0;
    int value = 0;
};

struct TimelineScroll
{
    ScrollBarState across;
    ScrollBarState down;
};

namespace TimelineScrolling {

TimelineScroll of(const ChartViewport &viewport, const ChartModel &model, QSizeF plot);
// The viewport with the bars at these values, the zoom unchanged.
ChartViewport scrolledTo(const ChartViewport &viewport, const ChartModel &model, QSizeF plot, QPoint values);

} // namespace TimelineScrolling
