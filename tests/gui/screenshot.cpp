// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the whole X screen once a window is painted on it, for the smoke test under
// Xvfb:
//   screenshot FILE.png PID
// Painted means more than one colour, and the same in two grabs in a row. Exits 1 when process
// PID ends first or nothing is painted within 30 s; the picture shows what the screen held.
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include <cstdio>
#include <sys/types.h>

namespace {

constexpr int GiveUpMSec = 30'000; // within the test's time limit
constexpr unsigned long GrabEveryMSec = 20;

bool oneColour(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

// A program that ended stays a zombie until the shell that started it waits for it.
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(") ") + 2;
    return state >= 2 && state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool isPid = false;
    const pid_t pid = args.size() == 3 ? args[2].toInt(&isPid) : 0;
    if (!isPid || pid <= 0) {
        std::fprintf(stderr, "usage: screenshot FILE.png PID\n");
        return 2;
    }
    const QDeadlineTimer deadline(GiveUpMSec);
    QImage last;
    for (;;) {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (image.isNull())
            return 2;
        const bool painted = !oneColour(image) && image == last;
        if (painted || deadline.hasExpired() || !running(pid)) {
            if (!image.save(args[1]))
                return 2;
            if (!painted)
                std::fprintf(stderr, "%s\n", running(pid) ? "nothing was painted" : "the program ended");
            return painted ? 0 : 1;
        }
        last = image;
        QThread::msleep(GrabEveryMSec);
    }
}
