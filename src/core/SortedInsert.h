// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InsertCount.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <vector>

class LineCollator;

// Whether an insert keeps the file's whole text before and after in its count, for undo; without
// them a large list is written without ever being copied whole.
enum class ListTexts { Keep, Drop };

// Adds lines to a list file in its sorted order: each new line goes before the first greater
// line unless a line that compares equal (case ignored) is there, and the whole file is written
// back sorted, under the file's lock. Creates a missing file first.
InsertCount insertLines(const QString &fileName, const std::vector<QByteArrayView> &newLines,
                        const LineCollator &collator, ListTexts texts = ListTexts::Keep);

// The same insert's count and texts without writing: for a caller that holds the list's writer
// itself, with current read under it, and writes change.after with it.
InsertCount insertedText(const QString &fileName, const QByteArray &current,
                         const std::vector<QByteArrayView> &newLines, const LineCollator &collator);
