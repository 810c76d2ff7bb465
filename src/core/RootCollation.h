// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>

#include <optional>

// The order that the root collation (as English, German, French, Italian and Portuguese keep it)
// gives two lines of UTF-8, case ignored, found without the collator where the characters up to
// the lines' first difference of primary weight are ASCII or Latin letters with accents; none
// when the collator must decide (other characters, or lines that differ in accents only).
std::optional<int> rootCollationOrder(QByteArrayView a, QByteArrayView b);

// QChar::toCaseFolded(), from a table for the code points of one and two UTF-8 bytes.
char32_t foldCase(char32_t c);
