// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraApplication.h"

#include "ListFileError.h"
#include "MessageBox.h"
#include "SvgIcon.h"

#include <QtCore/QFileInfo>
#include <QtGui/QFont>

VelmoraApplication::VelmoraApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installFontSubstitutes();
    setDesktopFileName(QStringLiteral("io.github.velmora.Velmora")); // the menu entry's icon and name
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

void VelmoraApplication::installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L"),
                                QStringLiteral("TeX Gyre Bonum"), QStringLiteral("DejaVu Serif")});
}
