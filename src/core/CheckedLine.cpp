// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedLine.h"

#include "ListEncoding.h"

#include <QtCore/QtEndian>

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

qsizetype asciiPrefixLength(QByteArrayView bytes)
{
    constexpr qsizetype Word = sizeof(quint64);
    constexpr quint64 HighBits = 0x8080808080808080;
    qsizetype i = 0;
    for (; i + Word <= bytes.size(); i += Word) {
        if (qFromUnaligned<quint64>(bytes.data() + i) & HighBits)
            break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

CheckedLine CheckedLine::of(QByteArrayView bytes)
{
    const qsizetype ascii = asciiPrefixLength(bytes);
    return {bytes, ascii == bytes.size() || isValidUtf8(bytes.sliced(ascii))};
}

// ASCII sixteen bytes at a time, two-byte characters (most accented letters) at once; the rest of a
// run of other bytes goes to the full check. Line ends are ASCII, so every line is UTF-8 then.
bool CheckedLine::allUtf8(QByteArrayView text)
{
    constexpr qsizetype Word = sizeof(quint64);
    constexpr int BitsPerByte = 8;
    constexpr quint64 HighBits = 0x8080808080808080;
    constexpr unsigned char FirstTwoByteLead = 0xC2, LastTwoByteLead = 0xDF;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *const end = p + text.size();
    while (p != end) {
        if (end - p >= 2 * Word) {
            const quint64 first = qFromLittleEndian<quint64>(p) & HighBits;
            const quint64 second = qFromLittleEndian<quint64>(p + Word) & HighBits;
            if ((first | second) == 0) {
                p += 2 * Word;
                continue;
            }
            p += first != 0 ? qCountTrailingZeroBits(first) / BitsPerByte
                            : Word + qCountTrailingZeroBits(second) / BitsPerByte;
        } else if (*p < 0x80) {
            ++p;
            continue;
        }
        if (*p >= FirstTwoByteLead && *p <= LastTwoByteLead && end - p >= 2 && isContinuation(p[1])) {
            p += 2;
            continue;
        }
        const auto *runEnd = p;
        while (runEnd != end && *runEnd >= 0x80)
            ++runEnd;
        if (!isValidUtf8(QByteArrayView(p, runEnd - p)))
            return false;
        p = runEnd;
    }
    return true;
}
