// SPDX-License-Identifier: GPL-3.0-or-later
#include "HitScan.h"

#include "Processor.h"
#include "RecordScanner.h"
#include "WideYearScan.h"

#include <QtCore/QByteArray>

#include <atomic>

namespace {

std::atomic<ScanPath> &chosenScanPath()
{
    // From the environment too, so that the command line and the benchmarks can time either path.
    static std::atomic<ScanPath> path(qgetenv("VELMORA_SCAN") == "plain" ? ScanPath::LineByLine : ScanPath::Best);
    return path;
}

// The test fixed for the whole piece, so the loop holds its constants in registers. Each test's
// loop a function of its own: with both in one, the compiler ran out of registers.
template <ArtistCategory Test>
Q_NEVER_INLINE bool hitsLineByLineAs(QByteArrayView piece, YearSpan span, Scan::HitSink &hits)
{
    return forEachLifetime(piece, [&](const RecordFields &fields, qint32 birth, qint32 death) {
        if (SpanMatchesLifetime(Test, span, birth, death))
            hits.hit(fields);
    });
}

} // namespace

void setScanPath(ScanPath path)
{
    chosenScanPath().store(path == ScanPath::LineByLine ? path : ScanPath::Best, std::memory_order_relaxed);
}

ScanPath scanPath()
{
    return chosenScanPath().load(std::memory_order_relaxed);
}

ScanPath bestScanPath()
{
    return Scan::hasAvx2AndBmi2() ? ScanPath::SideBySide : ScanPath::LineByLine;
}

namespace Scan {

bool hitsLineByLine(QByteArrayView piece, ArtistCategory category, YearSpan span, HitSink &hits)
{
    // The five categories other than Photographers share one test, Authors'.
    if (category == ArtistCategory::Photographers)
        return hitsLineByLineAs<ArtistCategory::Photographers>(piece, span, hits);
    return hitsLineByLineAs<ArtistCategory::Authors>(piece, span, hits);
}

HitScan hitScanFor(ScanPath path)
{
    static const HitScan best = [] {
#if defined(VELMORA_X86_64)
        if (bestScanPath() == ScanPath::SideBySide)
            return HitScan{ScanPath::SideBySide, hitsSideBySide};
#endif
        return HitScan{ScanPath::LineByLine, hitsLineByLine};
    }();
    return path == ScanPath::LineByLine ? HitScan{ScanPath::LineByLine, hitsLineByLine} : best;
}

} // namespace Scan
