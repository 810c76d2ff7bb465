// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cli's side of the chart command: the same command line, run by the chart program.
#include "ChartRun.h"
#include "Command.h"
#include "ListFileError.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The folder velmora-cli started in, held open from before the command enters the list folder:
// the chart program is given the same command line, so it must start where velmora-cli did.
const int launchFolder = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);

// Where the installed tree puts it, reached from velmora-cli's own folder, so a package works
// wherever it is installed or unpacked; beside velmora-cli in a build folder.
QString chartProgram()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral(VELMORA_CHART_PROGRAM)));
    if (QFileInfo(installed).isExecutable())
        return installed;
    const QString beside = folder.filePath(QStringLiteral("velmora-chart"));
    return QFileInfo(beside).isExecutable() ? beside : installed;
}

// The arguments exactly as given, bytes that are no text included.
QByteArrayList rawArguments()
{
    QFile commandLine(QStringLiteral("/proc/self/cmdline"));
    if (!commandLine.open(QIODevice::ReadOnly))
        throw CommandFailure{QStringLiteral("cannot read the command line: %1").arg(commandLine.errorString())};
    QByteArrayList arguments = commandLine.readAll().split('\0');
    arguments.removeLast(); // after the last argument's NUL
    return arguments;
}

} // namespace

int launchChartProgram(Invocation &)
{
    const QString program = chartProgram();
    QByteArrayList arguments = rawArguments();
    arguments[0] = QFile::encodeName(program);
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (launchFolder < 0 || ::fchdir(launchFolder) != 0)
        throw CommandFailure{QStringLiteral("cannot return to the folder velmora-cli started in")};
    ::execv(argv[0], argv.data());
    throw CommandFailure{QStringLiteral("cannot start %1: %2").arg(program, systemErrorText(errno))};
}
