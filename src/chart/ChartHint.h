// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartModel.h"

#include <QtCore/QString>

#include <optional>

// The chart's words: a bar's hint (also what screen readers are told), the title of an exported
// picture, the legend and the cursor's label. Years are shown as stored.
namespace ChartHint {

// "1685 – 1750", or "c.1685 – 1750 (birth year not given)".
QString yearsText(const ResultLine &line);
// Name; category and years; the years shared with the chosen artist; the age in the cursor's year.
QString hint(const ChartModel &model, const ChartRow &row, std::optional<qint64> cursorYear);
QString title(const ChartModel &model);
QString legendText(const ChartModel &model, ArtistCategory category);
QString cursorText(qint64 year, int alive);
QString noQueryText();

// Text as the chart shows it and writes it into files: characters an XML 1.0 file cannot hold
// (control characters but tab, line feed and carriage return; U+FFFE, U+FFFF; a lone surrogate)
// become U+FFFD. Hand-edited lists hold them.
QString shownText(QString text);

} // namespace ChartHint
