// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

#include <utility>

class ChartModel;
class QPagedPaintDevice;

// The timeline on paper: every shown row over the years given, at the rows' full height, on as
// many pages as they need. Each page carries the title, the legend, the year axis and its number.
// Any paged device will do: a printer, or a PDF drawn in memory.
namespace ChartPrint {

// How many rows one page of the device holds.
int rowsPerPage(const ChartModel &model, const QPagedPaintDevice &device);
int pageCount(const ChartModel &model, const QPagedPaintDevice &device);
// False when the device cannot be painted on or refuses a new page.
bool print(QPagedPaintDevice &device, const ChartModel &model, std::pair<double, double> years);

// "Page 2 of 5", at the foot of every printed page, the answer's too.
QString pageNumberText(int page, int pages);

} // namespace ChartPrint
