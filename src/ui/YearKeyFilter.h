// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QObject>

class QChar;

// Whether a character typed into a year box may reach it: backspace and the digits 0 to 9.
bool IsYearKey(QChar key);

// Installed on a year box, discards every typed character that IsYearKey refuses. Keys that type
// nothing (arrows, Delete, Esc, Shift+Insert) and focus moves pass, and so does a paste from the
// context menu.
class YearKeyFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
