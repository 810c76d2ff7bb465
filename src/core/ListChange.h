// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// One write to a list file: its whole text before and after, so that the change can be undone
// (and redone) exactly, and refused when someone else has changed the file since.
struct ListChange
{
    QString fileName;
    QByteArray before;
    QByteArray after;
};
