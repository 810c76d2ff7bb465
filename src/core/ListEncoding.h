// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

// List files hold bytes as an editor wrote them: UTF-8 on current systems, Windows-1252 from
// older Windows editors. The bytes are kept as stored; only what people read is decoded.

// What some editors write before UTF-8 text; in a list it is part of the first name.
inline constexpr QByteArrayView Utf8ByteOrderMark = "\xef\xbb\xbf";

// UTF-8 where the bytes are valid UTF-8, else Windows-1252. A byte-order mark stays as U+FEFF.
QString decodeListText(QByteArrayView bytes);

bool isValidUtf8(QByteArrayView bytes);

// The character that a byte stands for in Windows-1252.
char16_t windows1252Character(unsigned char byte);

// The text of at most the first maxBytes bytes, cut at a character's end and followed by an
// ellipsis when cut, in the encoding the whole text has.
QString decodeListTextPrefix(QByteArrayView bytes, qsizetype maxBytes);
