// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartStyle.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>

// The year axis: ticks at round steps (1, 2 or 5 times a power of ten years) that keep labels
// apart at any zoom, with unlabelled minor ticks between them where there is room.

struct AxisTick
{
    qint64 year = 0;
    bool major = false;
    QString label; // years before 1 with a minus sign, as stored
    QRectF labelRect; // where a layout draws the label whole, inside the axis; empty without one
};

// The step between labelled ticks for a view of that many years per pixel.
qint64 majorTickStep(double yearsPerPixel, double minSpacing);
qint64 minorTickStep(qint64 majorStep, double yearsPerPixel, double minSpacing);

// The ticks from fromYear to toYear (inclusive), in order, labelled ticks minLabelSpacing apart.
QList<AxisTick> axisTicks(double fromYear, double toYear, double widthPixels,
                          double minLabelSpacing = ChartStyle::MinLabelSpacing);
