// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline window over the sample lists, saved as a picture for the README:
//   timeline_screenshot SAMPLES_DIR OUTPUT.png
#include "Contemporaries.h"
#include "TimelineView.h"
#include "TimelineWindow.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// Queries the lists in a samples folder for one musician's contemporaries, shows the answer in a
// timeline window of fixed size with the year cursor set, and saves a grab of that window as a
// picture.
constexpr QSize WindowSize(1000, 720);
constexpr qint64 CursorYear = 1720;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The window remembers its place: never in the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: timeline_screenshot SAMPLES_DIR OUTPUT.png\n");
        return 2;
    }
    ContemporariesQuery query;
    const QueryAnswer &answer = query.artistAnswer(ArtistCategory::Musicians, "Johann Sebastian Bach");
    TimelineWindow window;
    window.show();
    window.resize(WindowSize); // whatever place an earlier run left behind
    window.setAnswer(answer);
    window.view()->setCursorYear(CursorYear);
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
