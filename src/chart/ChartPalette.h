// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtGui/QColor>

// Light or dark, after the desktop's colour scheme; pictures in files are light.
enum class ChartScheme { Light, Dark };

// Colours from the Okabe-Ito palette, which readers with any common colour-vision deficiency
// can tell apart; its yellow is kept for the shaded span, where it never stands for a category.
// The bars keep their hues in both schemes; what is drawn on them or on the background is
// picked for a contrast of at least 4.5:1.
namespace ChartPalette {

QColor category(ArtistCategory category);
// Black or white, whichever has the higher contrast on the colour.
QColor textOn(const QColor &background);

// Relative luminance and contrast ratio as accessibility guidelines define them.
qreal luminance(const QColor &colour);
qreal contrast(const QColor &one, const QColor &other);

// Dark when the window colour is.
ChartScheme schemeFor(const QColor &windowColour);

QColor background(ChartScheme scheme = ChartScheme::Light);
QColor text(ChartScheme scheme = ChartScheme::Light);
QColor mutedText(ChartScheme scheme = ChartScheme::Light);
QColor grid(ChartScheme scheme = ChartScheme::Light);
QColor span(ChartScheme scheme = ChartScheme::Light);
QColor yearLine(ChartScheme scheme = ChartScheme::Light);
QColor cursor(ChartScheme scheme = ChartScheme::Light);
QColor emphasis(ChartScheme scheme = ChartScheme::Light);

} // namespace ChartPalette
