// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class LineCollator;

// The lines of a hand-edited list file that a user would want to fix, as "FILE:LINE: problem".
// Nothing for a file that does not exist: the program creates it empty.
QStringList CheckListFile(const QString &fileName, const LineCollator &collator);
