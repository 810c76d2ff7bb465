#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <memory>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

// What the three windows share: how they open, their fonts and colours, the year boxes' filter.

// Opens a window of the given class with no owner, modal for the whole program, and destroys it
// when it closes, also when showing it fails. How it closed is not used.
template <typename FormClass>
void ShowModalForm()
{
    const auto form = std::make_unique<FormClass>();
    form->exec();
}

// Whether a key typed into a year box is discarded: every typed character but backspace and
// 0 to 9. Keys that type nothing (arrows, Delete, Shift+Insert) and focus moves pass.
bool DiscardsYearKey(const QKeyEvent *event);

inline const QColor Navy(0, 0, 128);
inline const QColor Maroon(128, 0, 0);

QFont tahoma(int pixelSize);
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QPoint at, int pixelSize = 13);
void setTextColour(QWidget *widget, const QColor &colour);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        const QString &picture);
// Centres a window that is about to be shown on the screen's free area.
void centreOnScreen(QWidget *window);
