// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for bench/run: the timeline over a big answer, on the offscreen platform.
//   chart_bench     prints one "name: value" line per figure, medians of several runs
#include "BenchSupport.h"
#include "ChartExport.h"
#include "RecordFormat.h"
#include "SyntheticAnswer.h"
#include "TimelineView.h"
#include "TimelineWindow.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 9;
constexpr int BigAnswer = 30000; // an artist query on six lists of 100,000 lines
constexpr int SvgAnswer = 1000;
constexpr int SvgWidth = 1200;

// The chosen artist in the middle of the synthetic lists.
QueryAnswer syntheticAnswer(int count)
{
    const ResultLists lists = bench::syntheticLists(count);
    const ResultLine &chosen = lists[3][lists[3].size() / 2];
    const YearSpan span{yearValue(chosen.birth()), yearValue(chosen.death())};
    return QueryAnswer::ofArtist(ArtistCategory::Musicians, chosen.name(), span, lists);
}

// Opening: the window made, given the answer, shown and painted once.
double openMs(const QueryAnswer &answer)
{
    std::vector<std::unique_ptr<TimelineWindow>> windows; // closed after the timing
    return bench::medianMs(Runs, [&](int) {
        auto &window = windows.emplace_back(std::make_unique<TimelineWindow>());
        window->setAnswer(answer);
        window->show();
        window->view()->repaint();
    });
}

// One zoom step and the repaint after it, with every row in view (a density) or at full height.
double frameMs(const QueryAnswer &answer, bool fitted)
{
    TimelineWindow window;
    window.setAnswer(answer);
    window.show();
    QApplication::processEvents();
    TimelineView *view = window.view();
    if (fitted)
        view->fitAll();
    view->repaint();
    return bench::medianMs(Runs, [&](int run) {
        view->zoomBy(run % 2 == 0 ? TimelineView::ZoomStep : 1 / TimelineView::ZoomStep);
        view->repaint();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const QueryAnswer big = syntheticAnswer(BigAnswer);
    bench::print("chart_open_ms", openMs(big));
    // The slower of the two: every row in view as a density, or rows at full height.
    bench::print("chart_frame_ms", qMax(frameMs(big, true), frameMs(big, false)));
    const QueryAnswer small = syntheticAnswer(SvgAnswer);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("chart.svg"));
    QString error;
    bench::print("chart_svg_1k_ms", bench::medianMs(Runs, [&](int) {
                     if (!exportChart(small, fileName, SvgWidth, &error)) {
                         std::fprintf(stderr, "%s\n", qPrintable(error));
                         std::exit(1);
                     }
                 }));
    return 0;
}
