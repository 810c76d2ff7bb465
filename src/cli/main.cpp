// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cli: the artist lists and the contemporaries query from a terminal or a script.
#include "CommandLine.h"
#include "Console.h"

#include "ChartExport.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <memory>

#include <csignal>
#include <exception>

int main(int argc, char *argv[])
{
    // A file-size limit then fails the write with a reason instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    StdConsole console;
    int status = 1;
    try {
        // Only a chart draws text, which needs a QGuiApplication; it needs no display.
        const bool drawsChart
            = std::any_of(argv + 1, argv + argc, [](const char *word) { return qstrcmp(word, "chart") == 0; });
        if (drawsChart)
            useOffscreenPlatform();
        const std::unique_ptr<QCoreApplication> app = drawsChart ? std::make_unique<QGuiApplication>(argc, argv)
                                                                 : std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
        status = runCommandLine(QCoreApplication::arguments(), console);
    } catch (...) {
        console.report(QStringLiteral("an unexpected error stopped the command"));
        status = 1;
    }
    if (const QString reason = console.finishOutput(); !reason.isEmpty()) {
        console.report(QStringLiteral("cannot write to standard output: %1").arg(reason));
        return 1;
    }
    return status;
}
