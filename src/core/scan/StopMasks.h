// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>

// The bytes that stop a field or a line, found 64 at a time. The masks have one form for each
// instruction set, all giving the same bits; stopMasks() calls the best this processor has.

namespace Scan {

inline constexpr std::size_t BlockSize = 64;

// One bit per byte of a 64-byte block: its semicolons, the bytes that end a line (CR, LF, NUL),
// and the CRs that an LF follows.
struct StopMasks
{
    quint64 semicolons = 0;
    quint64 ends = 0;
    quint64 crBeforeLf = 0;
};

// The masks of `blocks` whole blocks at p; the byte after the last block is read too.
using MaskFunction = void (*)(const unsigned char *p, std::size_t blocks, StopMasks *out);
void stopMasksPortable(const unsigned char *p, std::size_t blocks, StopMasks *out);
// The SSE2 form, and the AVX2 one for a processor where hasAvx2() holds. Where the processor has
// neither, they are the portable form, so that every form can be called anywhere.
void stopMasksSse2(const unsigned char *p, std::size_t blocks, StopMasks *out);
void stopMasksAvx2(const unsigned char *p, std::size_t blocks, StopMasks *out);
// The best form this processor has.
MaskFunction bestStopMasks();
// The best form, chosen at first use. Inline, as the line walk calls it for every 2 KiB of text.
inline void stopMasks(const unsigned char *p, std::size_t blocks, StopMasks *out)
{
    static const MaskFunction chosen = bestStopMasks();
    chosen(p, blocks, out);
}

// The first stop byte (semicolon, CR, LF, NUL) at or after p; the NUL at end stops it.
const unsigned char *findStop(const unsigned char *p, const unsigned char *end);

} // namespace Scan
