// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HitSink.h"
#include "Processor.h"

namespace Scan {

#if defined(VELMORA_X86_64)
// hitsLineByLine() side by side: the ends of all lines in 2 KiB of text found at once from the
// mask bits, and the years of four lines read and tested together. A line of any other shape
// (long, short of fields, or with a year that is not one to four digits) takes the line-by-line
// rules. Only where hasAvx2AndBmi2() holds.
bool hitsSideBySide(QByteArrayView piece, ArtistCategory category, YearSpan span, HitSink &hits);
#endif

} // namespace Scan
