// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QtGlobal>

// The chart's measures in logical pixels, in one place.
namespace ChartStyle {

inline constexpr qreal Margin = 8;
inline constexpr qreal TitleHeight = 30;
inline constexpr int TitlePixelSize = 17;
inline constexpr int TextPixelSize = 12;
inline constexpr qreal LegendRowHeight = 22;
inline constexpr qreal LegendSwatch = 12;
inline constexpr qreal LegendGap = 16;
inline constexpr qreal AxisHeight = 24;
inline constexpr qreal TickLength = 5;
inline constexpr qreal MinLabelSpacing = 70; // between labelled ticks
inline constexpr qreal MinMinorSpacing = 6;

inline constexpr qreal RowPitch = 20; // rows at their full height, names readable
inline constexpr qreal BarFill = 0.7; // the bar's share of its row
inline constexpr qreal NameMinPitch = 14; // names are drawn from this row height up
inline constexpr qreal DensityBelowPitch = 1; // rows thinner than this are drawn as a density
inline constexpr qreal MinBarWidth = 2;
inline constexpr qreal NamePad = 4;

// A year that is not given is drawn as a fading end of this many years.
inline constexpr qint32 FadeYears = 20;
// The fitted year range leaves this share of itself free at each side.
inline constexpr qreal FitMargin = 0.03;
inline constexpr qint32 MinFitYears = 20;
inline constexpr qreal MinVisibleYears = 4;
inline constexpr qreal MaxZoomOut = 8; // the widest view, in fitted ranges

} // namespace ChartStyle
