// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: which artists lived at the same time as a chosen artist, or in a chosen year.
#include "ListFileWriter.h"
#include "LockWaitDialog.h"
#include "Translations.h"
#include "VelmoraApplication.h"
#include "VelmoraIdentity.h"
#include "VelmoraMainForm.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QLocale>

#include <cstdio>
#include <optional>

namespace {

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "Velmora",
        "Shows which artists lived at the same time as a chosen artist, or were alive in a chosen "
        "year. The artist lists are the files Authors.txt, Poets.txt, Playwrights.txt, "
        "Musicians.txt, Painters.txt and Photographers.txt in the current folder."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version answer before any window opens, so they need no display, and touch no file.
std::optional<int> answerWithoutWindow(int &argc, char **argv)
{
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    const Translations translations(QLocale::system());
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(QCoreApplication::arguments()); // the window's own options are checked later
    QString answer;
    if (parser.isSet(QStringLiteral("help")))
        answer = parser.helpText();
    else if (parser.isSet(QStringLiteral("version")))
        answer = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QStringLiteral(VELMORA_VERSION));
    else
        return std::nullopt;
    std::fputs(answer.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerWithoutWindow(argc, argv))
        return *status;

    VelmoraApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    const Translations translations(QLocale::system());
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application); // an unknown option: a message and exit status 1

    // While another program writes a list, the window waits with a busy pointer and a notice.
    ListFileWriter::setLockWait([](int fd, const QString &fileName) { return waitForListLock(fd, fileName); });

    TfContemporaries fContemporaries;
    VelmoraApplication::showMainWindow(fContemporaries); // with what the menu launcher could not do
    return application.exec();
}
