// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartLayout.h"
#include "QueryAnswer.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtGui/QPageSize>

#include <optional>

// Pictures of the chart in files, the format from the file name's extension: .png, .svg, .pdf.
// They carry the query as a title and the legend. Text needs a QGuiApplication; on a machine
// without a display, call useOffscreenPlatform() before creating it.

enum class ChartFormat { Png, Svg, Pdf, Unknown };

ChartFormat chartFormatOf(const QString &fileName);

// Every shown row at full height where the picture stays of a sensible size (rows get thinner,
// down to a density, beyond it), every year, widthPixels wide.
bool exportChart(const QueryAnswer &answer, const QString &fileName, int widthPixels, QString *error);

// The model's categories and the viewport, at a size in logical pixels. A PNG has pngScale
// device pixels per logical pixel. A PDF is one page of that size, or the chart fitted on the
// paper given.
bool exportChart(const ChartModel &model, const ChartViewport &viewport, QSizeF size, const QString &fileName,
                 qreal pngScale, QString *error, const std::optional<QPageSize> &paper = std::nullopt);

// The whole chart of the model, every shown row as exportChart(answer, ...) draws them, over
// the years given.
QSizeF wholeChartSize(const ChartModel &model, qreal width);
ChartViewport wholeChartViewport(const ChartModel &model, QSizeF size, double fromYear, double toYear);

// The paper people use where the locale is, for printing and PDF pages alike: Letter in the
// United States and the other countries that use it, A4 everywhere else.
QPageSize paperFor(const QLocale &locale);

// A file name for the model's query, without folder or extension: "contemporaries-of-johann-
// sebastian-bach", "artists-alive-in-1750". Lower-case ASCII letters, digits and '-', accents
// folded, never empty, never a path.
QString suggestedChartName(const ChartModel &model);
// The same rule for any text; empty when nothing of it is left.
QString fileNameWords(const QString &text);

// The height that shows every row of the model at full height, within bounds.
qreal chartHeightFor(const ChartModel &model, qreal width);

// The fonts a picture uses, the same on every machine that has the usual fonts.
ChartOptions exportOptions();

// Sets QT_QPA_PLATFORM to offscreen unless it is set: drawing a picture needs no display.
void useOffscreenPlatform();
