// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>

class LineCollator;

// The lines of a hand-edited list file that a user would want to fix, as "FILE:LINE: problem":
// each line's in the order of the lines, then a NUL byte's and the order's. Nothing for a file
// that does not exist: the program creates it empty. Raises the open error.
//
// The list is read a piece at a time, twice: once for the lines whose name may occur twice
// (RepeatedNames tells what that costs), once for the problems. Memory does not grow with the
// list beyond that, the names of those lines and the problems found.
QStringList CheckListFile(const QString &fileName, const LineCollator &collator);
// The same, with the names hashed in a read for every passBytes of the list (tests make it small).
QStringList CheckListFile(const QString &fileName, const LineCollator &collator, std::size_t passBytes);
