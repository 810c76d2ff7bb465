// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-chart: velmora-cli's command line with the chart command drawing, which only this
// program links. velmora-cli chart runs it.
#include "ChartDrawing.h"
#include "ChartExport.h"
#include "ChartRun.h"
#include "CommandLineMain.h"

#include <QtGui/QGuiApplication>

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

int main(int argc, char *argv[])
{
    // A chart draws text, which needs a QGuiApplication; it needs no display.
    useOffscreenPlatform();
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderNotice);
    setChartRunner(drawChart);
    return commandLineMain<QGuiApplication>(argc, argv);
}
