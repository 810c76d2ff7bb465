// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for bench/run: the timeline over a big answer, on the offscreen platform.
//   chart_bench     prints one "name: value" line per figure, medians of several runs
#include "ChartExport.h"
#include "RecordFormat.h"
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

double median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    return times[times.size() / 2];
}

template <typename Work>
double medianMs(Work &&work)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work(run);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void print(const char *name, double value)
{
    std::printf("%s: %.1f\n", name, value);
    std::fflush(stdout);
}

// Lifetimes spread over five centuries, names of list-like length, in all six categories; the
// chosen artist in the middle.
QueryAnswer syntheticAnswer(int count)
{
    constexpr int FirstBirth = 1500;
    constexpr int Centuries = 500;
    constexpr int LifeBase = 25;
    // Strides by primes scatter births and lifetimes evenly.
    constexpr int BirthStride = 7919;
    constexpr int LifeStride = 104729;
    constexpr int LifeSpread = 70;
    ResultLists lists;
    for (int i = 0; i < count; ++i) {
        const int birth = FirstBirth + (i * BirthStride) % Centuries;
        const int death = birth + LifeBase + (i * LifeStride) % LifeSpread;
        const QByteArray name = "Synthetic Artist Number " + QByteArray::number(i * 31 % count);
        lists[std::size_t(i % CategoryCount)].append(
            ResultLine(name, QByteArray::number(birth), QByteArray::number(death)));
    }
    const ResultLine &chosen = lists[3][lists[3].size() / 2];
    const YearSpan span{yearValue(chosen.birth()), yearValue(chosen.death())};
    return QueryAnswer::ofArtist(ArtistCategory::Musicians, chosen.name(), span, lists);
}

// Opening: the window made, given the answer, shown and painted once.
double openMs(const QueryAnswer &answer)
{
    std::vector<std::unique_ptr<TimelineWindow>> windows; // closed after the timing
    return medianMs([&](int) {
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
    return medianMs([&](int run) {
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
    print("chart_open_ms", openMs(big));
    // The slower of the two: every row in view as a density, or rows at full height.
    print("chart_frame_ms", qMax(frameMs(big, true), frameMs(big, false)));
    const QueryAnswer small = syntheticAnswer(SvgAnswer);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("chart.svg"));
    QString error;
    print("chart_svg_1k_ms", medianMs([&](int) {
              if (!exportChart(small, fileName, SvgWidth, &error)) {
                  std::fprintf(stderr, "%s\n", qPrintable(error));
                  std::exit(1);
              }
          }));
    return 0;
}
