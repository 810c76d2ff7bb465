// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartLayout.h"
#include "QueryAnswer.h"

#include <QtCore/QString>

// Pictures of the chart in files, the format from the file name's extension: .png, .svg, .pdf.
// They carry the query as a title and the legend. Text needs a QGuiApplication; on a machine
// without a display, call useOffscreenPlatform() before creating it.

enum class ChartFormat { Png, Svg, Pdf, Unknown };

ChartFormat chartFormatOf(const QString &fileName);

// Every shown row at full height where the picture stays of a sensible size (rows get thinner,
// down to a density, beyond it), every year, widthPixels wide.
bool exportChart(const QueryAnswer &answer, const QString &fileName, int widthPixels, QString *error);

// What a window shows: the model's categories and the viewport, at a size in logical pixels.
// A PNG has pngScale device pixels per logical pixel.
bool exportChart(const ChartModel &model, const ChartViewport &viewport, QSizeF size, const QString &fileName,
                 qreal pngScale, QString *error);

// The height that shows every row of the model at full height, within bounds.
qreal chartHeightFor(const ChartModel &model, qreal width);

// The fonts a picture uses, the same on every machine that has the usual fonts.
ChartOptions exportOptions();

// Sets QT_QPA_PLATFORM to offscreen unless it is set: drawing a picture needs no display.
void useOffscreenPlatform();
