// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtGui/QIcon>

// The sizes an icon is offered in where a size must be named (a window's icon for the desktop).
inline const QList<QSize> IconSizes
    = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};

// An icon drawn from a scalable picture at whatever size and pixel ratio it is shown, so it stays
// sharp at any display scale.
QIcon svgIcon(const QString &fileName);
