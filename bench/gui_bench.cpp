// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for bench/run: the real main window on the offscreen platform over the big lists.
//   velmora_gui_bench start DIR         child: shows the window, prints "painted" and its peak
//                                       memory in KiB once it is
//   velmora_gui_bench names DIR         child: reads the six lists' names on one thread, prints
//                                       "names" and the milliseconds it took
//   velmora_gui_bench DIR LINES         parent: prints one "name: value" line per figure
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "BenchSupport.h"
#include "Contemporaries.h"
#include "ListFile.h"
#include "NameList.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TimelineView.h"
#include "TimelineWindow.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtGui/QKeyEvent>
#include <QtGui/QAction>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sys/resource.h>

using namespace bench;

namespace {

// measure() relies on main() having replaced this from LINES; the child started with "start" makes
// no use of it.
int runCount = 9;

// The median time of work(run), with prepare(run) done before each run and left out of it.
template <typename Prepare, typename Work>
double medianMs(Prepare &&prepare, Work &&work)
{
    std::vector<double> times;
    for (int run = 0; run < runCount; ++run) {
        prepare(run);
        QElapsedTimer timer;
        timer.start();
        work(run);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

template <typename Work>
double medianMs(Work &&work)
{
    return medianMs([](int) {}, std::forward<Work>(work));
}

long pageFaults()
{
    struct rusage usage
    {
    };
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The median count of page faults in work(run), as medianMs() times it: fresh memory costs one
// every 4 KiB, so a query that writes its answer into the room of the last one has few.
template <typename Prepare, typename Work>
double medianFaults(Prepare &&prepare, Work &&work)
{
    std::vector<double> faults;
    for (int run = 0; run < runCount; ++run) {
        prepare(run);
        const long before = pageFaults();
        work(run);
        faults.push_back(double(pageFaults() - before));
    }
    return median(faults);
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Paints at once what a query changed, a result list's layout first if still pending, as the
// next turn of the event loop would: the window's update request paints every widget marked for it, once, and
// no other. Repainting each widget by itself would paint the window beneath every one that is
// not opaque, and widgets that did not change.
void paintChanges(TfContemporaries &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A layout still pending, as the next turn would run it: asked where a row is, a list view
    // first lays itself out if it has not.
    for (const ArtistCategory category : AllCategories) {
        ResultListView *list = window.resultList(category);
        list->visualRect(list->model()->index(0, 0));
    }
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

void typeKey(QWidget *widget, Qt::Key key, const QString &text)
{
    // sendEvent() delivers synchronously: when this returns, the widget has handled both press and
    // release, and the caller's timer has covered them.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Paints when the window is first painted, with its selectors loaded.
class PaintWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter runs before the window's own handler, so the figure marks the arrival of
        // the first paint event. Exiting here ends the child at once, and the parent's timer with
        // it.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            struct rusage usage
            {
            };
            getrusage(RUSAGE_SELF, &usage);
            std::printf("painted %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            std::exit(0);
        }
        return false;
    }
};

int start(int argc, char *argv[], const QString &folder)
{
    // The folder is made current before the window exists, and the filter goes in before show(),
    // so that the first paint event cannot slip past it.
    QDir::setCurrent(folder);
    VelmoraApplication app(argc, argv);
    TfContemporaries window;
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

// Reads the six lists' names on one thread in a fresh process, as the window's start does on
// two, and prints "names" and the milliseconds it took.
int readNames(const QString &folder)
{
    QDir::setCurrent(folder);
    QElapsedTimer timer;
    timer.start();
    std::vector<NameList> lists;
    for (const ArtistCategory category : AllCategories)
        lists.push_back(LoadNames(category));
    std::printf("names %.3f\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

int measure(int argc, char *argv[], const QString &relativeFolder)
{
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    const QString folder = QFileInfo(relativeFolder).absoluteFilePath();
    QDir::setCurrent(folder);
    {
        std::vector<double> starts, peaks;
        for (int run = 0; run < runCount; ++run) {
            QProcess child;
            QElapsedTimer timer;
            timer.start();
            child.start(self, {QStringLiteral("start"), folder});
            child.waitForFinished(-1);
            const QByteArray output = child.readAllStandardOutput();
            if (!output.startsWith("painted "))
                qFatal("the window was not painted");
            starts.push_back(double(timer.nsecsElapsed()) / 1e6);
            peaks.push_back(output.mid(8).trimmed().toDouble() / 1024.0);
        }
        print("gui_start_ms", median(starts));
        std::printf("gui_start_range_ms: %.1f-%.1f\n", *std::min_element(starts.begin(), starts.end()),
                    *std::max_element(starts.begin(), starts.end()));
        print("gui_start_peak_rss_mb", median(peaks));
        // What the start cannot do without: reading the names, in fresh memory.
        std::vector<double> reads;
        for (int run = 0; run < runCount; ++run) {
            QProcess child;
            child.start(self, {QStringLiteral("names"), folder});
            child.waitForFinished(-1);
            const QByteArray output = child.readAllStandardOutput();
            if (!output.startsWith("names "))
                qFatal("the names were not read");
            reads.push_back(output.mid(6).trimmed().toDouble());
        }
        print("gui_read_names_ms", median(reads));
        printRatio("gui_start_vs_read_names", median(starts) / median(reads));
    }

    VelmoraApplication app(argc, argv);
    TfContemporaries window;
    window.show();
    // Until the window is exposed nothing paints, and a figure would leave its painting out.
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    PaintCounter painted;
    for (const ArtistCategory category : AllCategories)
        window.resultList(category)->viewport()->installEventFilter(&painted);
    const auto paint = [&](const char *what) {
        const int before = painted.paints;
        paintChanges(window);
        if (painted.paints == before)
            qFatal("%s painted no result list", what);
    };
    ArtistSelector *musicians = window.selector(ArtistCategory::Musicians);
    ArtistSelector *authors = window.selector(ArtistCategory::Authors);

    // Every timed step must run a whole query, which ends in a new answer: the chosen artist's
    // own list always holds one line at least.
    int answers = 0;
    for (const ArtistCategory category : {ArtistCategory::Musicians, ArtistCategory::Authors})
        QObject::connect(window.results(category), &QAbstractItemModel::rowsInserted, [&answers] { ++answers; });
    const auto checkAnswered = [&answers](int before, const char *what) {
        if (answers == before)
            qFatal("%s ran no query", what);
    };
    const auto hits = [&] {
        qsizetype total = 0;
        for (const ArtistCategory category : AllCategories)
            total += window.results(category)->rowCount();
        return total;
    };

    // A pick moves to the other of the first two entries, so each one is a change: Down from the
    // first, Up from the second.
    int before = 0;
    const auto countAnswers = [&](int) { before = answers; };
    std::array<QByteArray, 2> picked; // the names the picks take, in turn
    const auto pick = [&](int run) {
        typeKey(musicians, run % 2 ? Qt::Key_Up : Qt::Key_Down, {});
        checkAnswered(before, "a pick");
        paint("a pick");
        picked[std::size_t(run % 2)] = musicians->selectedNameBytes().toByteArray();
    };
    musicians->setFocus();
    typeKey(musicians, Qt::Key_Home, {});
    const double pickMs = medianMs(countAnswers, pick);
    double samePick = 0;
    double sameYear = 0;
    print("gui_artist_pick_ms", pickMs);
    std::fprintf(stderr, "(artist pick: %lld hits)\n", static_cast<long long>(hits()));
    print("gui_artist_pick_page_faults", medianFaults(countAnswers, pick));
    // The very queries of the picks and of the year queries below, in this process on a query of
    // its own: what the window adds, measured like for like in the same run. The in-process
    // figures of bench/run's core part ask for another artist, with fewer hits.
    {
        ContemporariesQuery query;
        const auto answered = [](const QueryAnswer &answer) {
            if (std::any_of(answer.failures.begin(), answer.failures.end(),
                            [](const auto &f) { return f.has_value(); }))
                qFatal("a list could not be read");
        };
        samePick = medianMs(
            [&](int run) { answered(query.artistAnswer(ArtistCategory::Musicians, picked[std::size_t(run % 2)])); });
        sameYear = medianMs([&](int run) { answered(query.yearAnswer(1500 + run)); });
        print("gui_same_pick_query_ms", samePick);
        print("gui_same_year_query_ms", sameYear);
    }
    // The answer is on screen at once; the lists' exact scroll widths follow in later turns of
    // the event loop, and this is the pick with them.
    const auto settled = [&] {
        for (const ArtistCategory category : AllCategories) {
            if (!window.resultList(category)->scrollWidthExact())
                return false;
        }
        return true;
    };
    print("gui_artist_pick_settled_ms", medianMs(countAnswers, [&](int run) {
              pick(run);
              while (!settled())
                  QCoreApplication::processEvents();
          }));

    // The same picks with the timeline open beside the window: it builds the answer's rows and
    // paints the ones in view.
    {
        window.actions()->action(ArtistActions::Command::Timeline)->trigger();
        TimelineWindow *timeline = window.actions()->timeline();
        while (!timeline->windowHandle() || !timeline->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        musicians->activateWindow();
        musicians->setFocus();
        print("gui_pick_with_timeline_ms", medianMs(countAnswers, [&](int run) {
                  pick(run);
                  timeline->view()->repaint();
              }));
        timeline->close();
        QCoreApplication::processEvents();
    }

    auto *year = window.findChild<QLineEdit *>(QStringLiteral("edtYear"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("btnCheckYear"));
    const auto yearQuery = [&](int run) {
        year->setText(QString::number(1500 + run));
        button->click();
        paint("a year query");
    };
    const double yearMs = medianMs(yearQuery);
    print("gui_year_query_ms", yearMs);
    printRatio("gui_pick_vs_same_query", pickMs / samePick);
    printRatio("gui_year_vs_same_query", yearMs / sameYear);
    std::fprintf(stderr, "(year query: %lld hits)\n", static_cast<long long>(hits()));
    print("gui_year_query_page_faults", medianFaults([](int) {}, yearQuery));

    // Typing into an empty selector: a letter completes to the first name it begins and shows that
    // artist's contemporaries (another letter each run, so another artist); a character that
    // begins no name looks through them all and leaves the results as they are.
    const auto emptyAuthors = [&](int run) {
        authors->setFocus();
        authors->clearSelection();
        paintChanges(window);
        countAnswers(run);
    };
    const auto completingKey = [&](int run) {
        const int letter = run % 26;
        typeKey(authors, Qt::Key(Qt::Key_A + letter), QString(QChar(u'a' + letter)));
        checkAnswered(before, "a completing keystroke");
        paint("a completing keystroke");
        if (authors->currentIndex() < 0)
            qFatal("no name begins with %c", 'a' + letter);
    };
    const auto noMatchKey = [&](int) {
        typeKey(authors, Qt::Key_unknown, QStringLiteral("#"));
        paintChanges(window);
        if (authors->currentIndex() >= 0 || answers != before)
            qFatal("a name begins with #");
    };
    print("gui_keystroke_completing_ms", medianMs(emptyAuthors, completingKey));
    std::fprintf(stderr, "(completing keystroke: %lld hits)\n", static_cast<long long>(hits()));
    print("gui_keystroke_nomatch_ms", medianMs(emptyAuthors, noMatchKey));

    print("gui_popup_ms", medianMs([&](int) {
              authors->showPopup();
              authors->view()->window()->repaint();
              authors->hidePopup();
          }));

    struct rusage usage
    {
    };
    getrusage(RUSAGE_SELF, &usage);
    const double peak = double(usage.ru_maxrss) / 1024.0;
    const double lists = megabytes(listsTotalBytes(folder));
    print("gui_peak_rss_mb", peak);
    print("lists_total_mb", lists);
    printRatio("gui_peak_vs_lists", peak / lists);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArrayView(argv[1]) == "names")
        return readNames(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArrayView(argv[1]) == "start")
        return start(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3) {
        runCount = runsFor(QByteArrayView(argv[2]).toLongLong());
        return measure(argc, argv, QString::fromLocal8Bit(argv[1]));
    }
    std::fprintf(stderr, "usage: velmora_gui_bench DIR LINES\n");
    return 2;
}
