// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QtEndian>

// Searches through bytes many at a time: where a text first stands, where two texts part.

// The first place of the needle in the bytes from p to end, or null: sixteen places at a time
// where the processor has SSE2.
const char *findText(const char *p, const char *end, QByteArrayView needle);
// The same by the C library's memmem().
const char *findTextPortable(const char *p, const char *end, QByteArrayView needle);

// Where two byte strings first differ at or after from, looking up to end; end when they do not.
inline qsizetype firstDifference(QByteArrayView a, QByteArrayView b, qsizetype from, qsizetype end)
{
    constexpr qsizetype Word = sizeof(quint64);
    constexpr int BitsPerByte = 8;
    qsizetype i = from;
    for (; i + Word <= end; i += Word) {
        const auto x = qFromLittleEndian<quint64>(a.data() + i), y = qFromLittleEndian<quint64>(b.data() + i);
        if (x != y)
            return i + qCountTrailingZeroBits(x ^ y) / BitsPerByte;
    }
    while (i < end && a[i] == b[i])
        ++i;
    return i;
}
