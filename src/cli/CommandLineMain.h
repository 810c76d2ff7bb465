// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLine.h"
#include "Console.h"
#include "VelmoraIdentity.h"

#include <QtCore/QCoreApplication>

#include <csignal>

// What main() of velmora-cli and of the chart program does: the command line run in an
// application object of the given kind, any failure that escapes it reported, and a failed write
// to standard output made exit status 1.
template <typename Application>
int commandLineMain(int argc, char *argv[])
{
    // A file-size limit then fails the write with a reason instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    StdConsole console;
    int status = 1;
    try {
        Application app(argc, argv);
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
