// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the whole X screen, for the smoke test under Xvfb:
//   screenshot FILE.png [WAIT_MS]
// Exits 1 when the screen shows nothing but one colour (no window painted).
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: screenshot FILE.png [WAIT_MS]\n");
        return 2;
    }
    if (args.size() > 2)
        QThread::msleep(args[2].toULong());
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (image.isNull() || !image.save(args[1]))
        return 2;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return 0;
        }
    }
    return 1;
}
