// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraApplication.h"

#include "AccessibleFactory.h"
#include "ListFileError.h"
#include "MessageBox.h"
#include "SvgIcon.h"
#include "VelmoraIdentity.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

namespace {

// The launcher's words are only ever shown: a control character would break the report's lines,
// and no path is longer than this.
constexpr qsizetype MaxLaunchFact = 4096;

QString takeLaunchFact(const char *name)
{
    QString fact = qEnvironmentVariable(name).left(MaxLaunchFact);
    qunsetenv(name);
    for (QChar &c : fact) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return fact;
}

} // namespace

VelmoraApplication::VelmoraApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installFontSubstitutes();
    installAccessibleFactory();
    setDesktopFileName(QStringLiteral(VELMORA_APP_ID)); // the menu entry's icon and name
    setWindowIcon(svgIcon(QStringLiteral(":/pictures/velmora.svg")));
}

bool VelmoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ListFileError &error) {
        reportFailure(error.message());
    } catch (const std::exception &error) {
        reportFailure(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

QString VelmoraApplication::programTitle()
{
    QString title = QFileInfo(applicationFilePath()).fileName();
    const qsizetype dot = title.indexOf(u'.');
    if (dot >= 0)
        title.truncate(dot);
    return title.left(1) + title.mid(1).toLower();
}

QString VelmoraApplication::withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void VelmoraApplication::reportFailure(const QString &message)
{
    MessageBox::show(MessageBox::Kind::Stop, programTitle(), withFullStop(message));
}

QString VelmoraApplication::takeLaunchProblem()
{
    const QString problem = takeLaunchFact("VELMORA_LAUNCH_PROBLEM");
    const QString folder = takeLaunchFact("VELMORA_LAUNCH_FOLDER");
    const QString reason = takeLaunchFact("VELMORA_LAUNCH_REASON");
    QString heading;
    QString why = reason;
    if (problem == u"seed") {
        heading = QCoreApplication::translate("VelmoraApplication",
                                              "Velmora could not copy the sample lists into its data folder:");
    } else if (problem == u"create") {
        heading = QCoreApplication::translate("VelmoraApplication", "Velmora could not create its data folder:");
    } else if (problem == u"enter") {
        heading = QCoreApplication::translate("VelmoraApplication", "Velmora could not open its data folder:");
    } else if (problem == u"not-folder") {
        heading = QCoreApplication::translate("VelmoraApplication", "Velmora cannot use its data folder:");
        why = QCoreApplication::translate("VelmoraApplication", "It is not a folder");
    } else if (problem == u"dangling-link") {
        heading = QCoreApplication::translate("VelmoraApplication", "Velmora cannot use its data folder:");
        why = QCoreApplication::translate("VelmoraApplication", "It is a symbolic link to \"%1\", which does not exist")
                  .arg(reason);
    } else {
        return {};
    }
    // The first line holds none of the launcher's words, so the report never takes them for markup.
    QStringList lines{heading, QCoreApplication::translate("VelmoraApplication", "\"%1\"").arg(folder)};
    if (!why.isEmpty())
        lines.append(withFullStop(why));
    if (QFileInfo(folder).canonicalFilePath() != QDir::current().canonicalPath())
        lines.append(QCoreApplication::translate("VelmoraApplication", "Velmora works in \"%1\" instead.")
                         .arg(QDir::currentPath()));
    return lines.join(u'\n');
}

void VelmoraApplication::showMainWindow(QWidget &window)
{
    const QString launchProblem = takeLaunchProblem();
    window.show();
    if (launchProblem.isEmpty())
        return;
    // After a zero timeout, so the report comes once the window is up and after what its start
    // reported itself. A timer rather than a queued call: the static analyser cannot follow Qt
    // taking ownership of a queued call's functor, and reports it as a leak.
    auto *later = new QTimer(&window);
    later->setSingleShot(true);
    QObject::connect(later, &QTimer::timeout, &window, [later, launchProblem] {
        later->deleteLater();
        reportFailure(launchProblem);
    });
    later->start(0);
}

void VelmoraApplication::installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L"),
                                QStringLiteral("TeX Gyre Bonum"), QStringLiteral("DejaVu Serif")});
}
