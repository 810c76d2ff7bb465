// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VelmoraIdentity.h"

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtGui/QIcon>

// The sizes an icon is offered in where a size must be named (a window's icon for the desktop).
inline const QList<QSize> IconSizes = [] {
    QList<QSize> sizes;
    for (const int side : {VELMORA_ICON_SIZES})
        sizes.append({side, side});
    return sizes;
}();

// An icon drawn from a scalable picture at whatever size and pixel ratio it is shown, so it stays
// sharp at any display scale.
QIcon svgIcon(const QString &fileName);
