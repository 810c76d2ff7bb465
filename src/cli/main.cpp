// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cli: the artist lists and the contemporaries query from a terminal or a script. Built
// a second time as the chart program, which alone draws.
#include "CommandLine.h"
#include "Console.h"

#include <QtCore/QCoreApplication>
#ifdef VELMORA_DRAWS_CHARTS
#include "ChartExport.h"

#include <QtGui/QGuiApplication>
#endif

#include <csignal>
#include <exception>

#ifdef VELMORA_DRAWS_CHARTS
namespace {

QtMessageHandler qtHandler = nullptr;

// Qt looks for a display server's socket in the session's runtime folder even on the offscreen
// platform, and warns when there is no such folder, as under su, cron or ssh. A chart needs none;
// every other message is Qt's to print.
void withoutRuntimeFolderNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtHandler)
        qtHandler(type, context, message);
}

} // namespace
#endif

int main(int argc, char *argv[])
{
    // A file-size limit then fails the write with a reason instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    StdConsole console;
    int status = 1;
    try {
#ifdef VELMORA_DRAWS_CHARTS
        // A chart draws text, which needs a QGuiApplication; it needs no display.
        useOffscreenPlatform();
        qtHandler = qInstallMessageHandler(withoutRuntimeFolderNotice);
        QGuiApplication app(argc, argv);
#else
        QCoreApplication app(argc, argv);
#endif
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
