// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineWalk.h"

#include <cstring>

namespace Scan {

std::size_t lineEndFrom(const char *base, std::size_t start)
{
    const char *const stop = base + start + std::strcspn(base + start, "\r\n"); // or the NUL
    return std::size_t(stop - base) + std::size_t(stop[0] == '\r' && stop[1] == '\n');
}

std::size_t cutLongRecord(const unsigned char *base, std::size_t start, std::size_t nul, RecordFields &fields)
{
    QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
    const char *const text = reinterpret_cast<const char *>(base);
    std::size_t fieldStart = start;
    int found = 0;
    for (;;) {
        const std::size_t at = std::size_t(findStop(base + fieldStart, base + nul) - base);
        if (base[at] != ';')
            return at;
        if (found < 3)
            *targets[found++] = QByteArrayView(text + fieldStart, qsizetype(at - fieldStart));
        fieldStart = at + 1;
    }
}

} // namespace Scan
