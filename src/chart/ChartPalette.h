// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtGui/QColor>

// Colours from the Okabe-Ito palette, which readers with any common colour-vision deficiency
// can tell apart; its yellow is kept for the shaded span, where it never stands for a category.
namespace ChartPalette {

QColor category(ArtistCategory category);
// Black or white, whichever reads better on the colour.
QColor textOn(const QColor &background);

QColor background();
QColor text();
QColor mutedText();
QColor grid();
QColor span();
QColor yearLine();
QColor cursor();
QColor emphasis();

} // namespace ChartPalette
