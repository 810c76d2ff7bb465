// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

class QLabel;
class QPushButton;
class QWidget;

// The windows' controls in their fixed places, fonts and colours. The colours are the design's;
// PaletteTones keeps them readable on a dark palette.

inline const QColor Navy(0, 0, 128);
inline const QColor Maroon(128, 0, 0);

QFont tahoma(int pixelSize);
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QPoint at, int pixelSize = 13);
// A button with a scalable picture to the left of its caption.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        const QString &picture);
// Centres a window that is about to be shown on the screen's free area.
void centreOnScreen(QWidget *window);
