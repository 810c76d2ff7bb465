// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGui/QColor>
#include <QtGui/QPalette>

class QWidget;

// Coloured texts that stay readable on any palette: the design's colour where it is, a tone of
// the same hue where it is not (lighter on a dark palette, darker on a light one).

// The least contrast at which text reads well (WCAG 2, level AA).
inline constexpr double MinimumContrast = 4.5;

// WCAG 2's relative luminance and contrast ratio.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &first, const QColor &second);

// The colour itself when it reaches the minimum contrast on the background, otherwise the
// nearest tone of its hue that does.
QColor readableTone(const QColor &colour, const QColor &background);

// Draws the widget's text (or its links) in the readable tone of the colour on the application's
// window colour as it is when the window is made.
void setTextTone(QWidget *widget, const QColor &colour, QPalette::ColorRole role = QPalette::WindowText);
