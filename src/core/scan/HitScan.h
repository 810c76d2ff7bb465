// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HitSink.h"

// How a query finds the hits of a list: one interface, a form for each kind of processor, and a
// switch that makes any processor take the plain one.

// How a query cuts a list into lines and tests them. Where the processor has AVX2 and BMI2 the
// best is side by side, four lines at a time; line by line is how every other processor does it,
// and can be asked for anywhere, so that tests and timings reach it on every machine.
enum class ScanPath
{
    Best, // side by side where the processor can, else line by line
    LineByLine,
    SideBySide, // only ever taken, not asked for: asking for it asks for Best
};

// The path the queries of this process take from their next list on, on any thread. It starts as
// Best, or as LineByLine when the environment variable VELMORA_SCAN is "plain".
void setScanPath(ScanPath path);
ScanPath scanPath();
// The path Best takes on this processor: SideBySide or LineByLine.
ScanPath bestScanPath();

namespace Scan {

// The form of every processor: one line after the other.
bool hitsLineByLine(QByteArrayView piece, ArtistCategory category, YearSpan span, HitSink &hits);

// The form a list takes on the path asked, and the path that is: Best is settled for this
// processor at first use.
struct HitScan
{
    ScanPath path;
    PieceScan scanPiece;
};
HitScan hitScanFor(ScanPath path);

} // namespace Scan
