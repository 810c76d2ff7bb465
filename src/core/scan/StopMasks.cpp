// SPDX-License-Identifier: GPL-3.0-or-later
#include "StopMasks.h"

#include "Processor.h"

#include <bit>

namespace Scan {

void stopMasksPortable(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    for (std::size_t b = 0; b < blocks; ++b, p += BlockSize) {
        StopMasks masks;
        for (std::size_t i = 0; i < BlockSize; ++i) {
            const unsigned char c = p[i];
            masks.semicolons |= quint64(c == ';') << i;
            masks.ends |= quint64(c == '\r' || c == '\n' || c == '\0') << i;
            masks.crBeforeLf |= quint64(c == '\r' && p[i + 1] == '\n') << i;
        }
        out[b] = masks;
    }
}

#if !defined(VELMORA_X86_64)

void stopMasksSse2(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    stopMasksPortable(p, blocks, out);
}

void stopMasksAvx2(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    stopMasksPortable(p, blocks, out);
}

#endif

MaskFunction bestStopMasks()
{
    return hasAvx2() ? stopMasksAvx2 : stopMasksSse2;
}

const unsigned char *findStop(const unsigned char *p, const unsigned char *end)
{
    while (p < end && *p != ';' && *p != '\r' && *p != '\n' && *p != '\0') {
        if (end - p >= qsizetype(BlockSize)) {
            StopMasks masks;
            stopMasks(p, 1, &masks);
            if (const quint64 stops = masks.semicolons | masks.ends)
                return p + std::countr_zero(stops);
            p += BlockSize;
        } else {
            ++p;
        }
    }
    return p;
}

} // namespace Scan
