// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

// How names are compared when a person searches for one: without letter case and accents.

// The text decomposed, without combining marks and a few letters spelled plain (ß, ø, ł, æ, œ),
// then case-folded: "Albrecht Dürer" becomes "albrecht durer".
QString foldName(QStringView text);
// The same for a name as a list stores it, as UTF-8; quick for ASCII and Latin names.
QByteArray foldListName(QByteArrayView name);

// How far a folded name is from a folded text: 0 when it holds the text, else the edit distance
// to the whole name or, word by word, to the name's closest words ("johan bach" is 1 from
// "johann sebastian bach"). Anything beyond allowed counts as allowed + 1.
qsizetype closeness(QByteArrayView name, QByteArrayView text, qsizetype allowed);
// The edit distance of two texts by their bytes, with the same bound.
qsizetype editDistance(QByteArrayView a, QByteArrayView b, qsizetype allowed);
