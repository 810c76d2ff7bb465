// SPDX-License-Identifier: GPL-3.0-or-later
// Find over the big lists, the real dialog on the offscreen platform: the first opening (the index
// built on another thread), a second opening with the lists unchanged, and each keystroke.
//   find_bench DIR LINES    one "name: value" line per figure
#include "ArtistActions.h"
#include "BenchSupport.h"
#include "FindArtistForm.h"
#include "FindIndex.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <cstdio>

using namespace bench;

namespace {

double peakRssMb()
{
    struct rusage usage
    {
    };
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QAction *findAction(const TfContemporaries &window)
{
    const QList<QAction *> actions = window.QWidget::actions(); // not the window's ArtistActions
    for (QAction *action : actions) {
        if (action->shortcut() == QKeySequence(QKeySequence::Find))
            return action;
    }
    qFatal("the window has no Find command");
}

void typeKey(QWidget *widget, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
}

// What people type: the beginning of a name in the lists, a common letter, and letters that
// begin no name and are found nowhere (a whole pass over the index).
QStringList typedWords(const QString &folder)
{
    QFile poets(folder + QStringLiteral("/Poets.txt"));
    QString first;
    if (poets.open(QIODevice::ReadOnly))
        first = QString::fromUtf8(poets.readLine()).section(u';', 0, 0).left(8).toLower();
    return {first, QStringLiteral("e"), QStringLiteral("zqxjv")};
}

// The median time of each keystroke of each word; the worst of them.
double worstKeystrokeMs(FindArtistForm &find, const QStringList &words, int runs)
{
    auto *box = find.findChild<QLineEdit *>(QStringLiteral("edtFind"));
    auto *hits = find.findChild<QListWidget *>(QStringLiteral("lstbxFound"));
    double worst = 0;
    for (const QString &word : words) {
        std::vector<std::vector<double>> times(std::size_t(word.size()));
        std::vector<int> shown(std::size_t(word.size()));
        for (int run = 0; run < runs; ++run) {
            box->clear();
            for (qsizetype i = 0; i < word.size(); ++i) {
                QElapsedTimer timer;
                timer.start();
                typeKey(box, word[i]);
                hits->viewport()->repaint();
                times[std::size_t(i)].push_back(elapsedMs(timer));
                shown[std::size_t(i)] = hits->count();
            }
        }
        for (std::size_t i = 0; i < times.size(); ++i) {
            const double ms = median(times[i]);
            std::fprintf(stderr, "(\"%s\": %.2f ms, %d hits shown)\n", qPrintable(word.first(qsizetype(i) + 1)), ms,
                         shown[i]);
            worst = std::max(worst, ms);
        }
    }
    return worst;
}

int measure(int argc, char *argv[], const QString &folder, int runs)
{
    QDir::setCurrent(folder);
    VelmoraApplication app(argc, argv);
    TfContemporaries window;
    window.show();
    window.repaint();
    QAction *openFind = findAction(window);
    auto *index = window.actions()->findChild<FindIndex *>();

    const double before = peakRssMb();
    QElapsedTimer first;
    first.start();
    openFind->trigger();
    print("find_first_open_ms", elapsedMs(first));
    QEventLoop building;
    QObject::connect(index, &FindIndex::ready, &building, &QEventLoop::quit);
    if (!index->search())
        building.exec();
    print("find_index_ready_ms", elapsedMs(first));
    print("find_index_rss_mb", peakRssMb() - before);

    auto *find = window.findChild<FindArtistForm *>();
    std::vector<double> opens;
    for (int run = 0; run < runs; ++run) {
        find->reject();
        QElapsedTimer timer;
        timer.start();
        openFind->trigger();
        find->repaint();
        opens.push_back(elapsedMs(timer));
    }
    std::printf("find_open_ms: %.2f\n", median(opens));
    std::printf("find_keystroke_ms: %.2f\n", worstKeystrokeMs(*find, typedWords(folder), runs));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: find_bench DIR LINES\n");
        return 2;
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    return measure(argc, argv, folder, runsFor(QByteArrayView(argv[2]).toLongLong()));
}
