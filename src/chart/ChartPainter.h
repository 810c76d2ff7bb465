// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QtGlobal>

#include <optional>

class ChartLayout;
class QPainter;

// What the window adds to the picture: the cursor and the selected row.
struct ChartDecorations
{
    std::optional<qint64> cursorYear;
    int selectedShownIndex = -1;
};

// The one place that draws the chart, on any painter: the window, PNG, SVG and PDF alike.
// Coordinates are the layout's logical pixels.
void paintChart(QPainter &painter, const ChartLayout &layout, const ChartDecorations &decorations = {});
