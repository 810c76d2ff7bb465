// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedLine.h"

#include "ListEncoding.h"
#include "scan/AsciiBytes.h"

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

CheckedLine CheckedLine::of(QByteArrayView bytes)
{
    const qsizetype ascii = Scan::firstHighByte(bytes.begin(), bytes.end()) - bytes.begin();
    return {bytes, ascii == bytes.size() || isValidUtf8(bytes.sliced(ascii))};
}

// ASCII many bytes at a time, two-byte characters (most accented letters) at once; the rest of a
// run of other bytes goes to the full check. Line ends are ASCII, so every line is UTF-8 then.
bool CheckedLine::allUtf8(QByteArrayView text)
{
    constexpr unsigned char FirstTwoByteLead = 0xC2, LastTwoByteLead = 0xDF;
    const char *const textEnd = text.end();
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *const end = p + text.size();
    while (p != end) {
        p = reinterpret_cast<const unsigned char *>(Scan::firstHighByte(reinterpret_cast<const char *>(p), textEnd));
        if (p == end)
            break;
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
