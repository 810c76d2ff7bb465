// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>

// A line with what a comparison would otherwise find out each time: whether its bytes are UTF-8
// (else they are read as Windows-1252). A line compared many times is checked once.
struct CheckedLine
{
    QByteArrayView bytes;
    bool utf8 = false;

    static CheckedLine of(QByteArrayView bytes);
    // Whether every line of a text is UTF-8, found in one pass over it.
    static bool allUtf8(QByteArrayView text);
};
