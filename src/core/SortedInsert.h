// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListChange.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <vector>

class LineCollator;

struct InsertCount
{
    qsizetype added = 0;
    qsizetype alreadyThere = 0;
    ListChange change;
};

// Adds lines to a list file in its sorted order: each new line goes before the first greater
// line unless a line that compares equal (case ignored) is there, and the whole file is written
// back sorted, under the file's lock. Creates a missing file first.
InsertCount insertLines(const QString &fileName, const std::vector<QByteArrayView> &newLines,
                        const LineCollator &collator);
