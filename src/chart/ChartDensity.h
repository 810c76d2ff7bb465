// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGui/QImage>

class ChartLayout;

// Rows thinner than a pixel, drawn as a picture of the plot: each pixel is coloured by the
// categories of the rows it covers that are alive in its year, and the more of them are alive,
// the stronger. The picture has the plot's size times the scale.
QImage chartDensity(const ChartLayout &layout, qreal scale);
