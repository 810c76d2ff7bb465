// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QRect>

class QWidget;

// Where a dialog of the given outer size goes so that it leaves the window uncovered: to its
// right, else to its left, below or above it, whichever the screen's free area holds first;
// where none does, as far to the right as the screen allows, level with the window's top.
QRect besideWindow(const QRect &window, QSize dialog, const QRect &screen);

// Moves a dialog that is about to be shown beside the window, by their frames.
void placeBeside(QWidget *dialog, const QWidget *window);
