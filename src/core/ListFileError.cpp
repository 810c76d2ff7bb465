// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFileError.h"

#include "VelmoraConst.h"

#include <QtCore/QDir>

#include <system_error>

// Builds the exceptions for list files that cannot be created, opened or written. The factories
// taking an error number turn it into text, and for create and open failures pass it on to the
// factory taking a reason. Only a write failure sets separate details; otherwise they stay empty
// and details() falls back to the message.
ListFileError::ListFileError(const QString &message, const QString &details)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_details(details)
{ }

ListFileError ListFileError::cannotCreate(const QString &fileName, int errorNumber)
{
    return cannotCreate(fileName, systemErrorText(errorNumber));
}

ListFileError ListFileError::cannotCreate(const QString &fileName, const QString &reason)
{
    // Both places are filled in one pass, so a file name that itself contains "%2" is left as it
    // is.
    return ListFileError(VelmoraConst::message(VelmoraConst::CannotCreateFile).arg(fullPath(fileName), reason));
}

ListFileError ListFileError::cannotOpen(const QString &fileName, int errorNumber)
{
    return cannotOpen(fileName, systemErrorText(errorNumber));
}

ListFileError ListFileError::cannotOpen(const QString &fileName, const QString &reason)
{
    return ListFileError(VelmoraConst::message(VelmoraConst::CannotOpenFile).arg(fullPath(fileName), reason));
}

ListFileError ListFileError::streamWrite(const QString &fileName, int errorNumber)
{
    const QString message = VelmoraConst::message(VelmoraConst::StreamWriteError);
    // A write that returned short without an error is a full disk, as far as anyone can tell.
    const QString reason = systemErrorText(errorNumber != 0 ? errorNumber : ENOSPC);
    return ListFileError(message, QStringLiteral("%1: \"%2\": %3").arg(message, fullPath(fileName), reason));
}

QString fullPath(const QString &fileName)
{
    // An absolute name ignores the current folder; from /home/u, "../a/./b.txt" gives
    // "/home/a/b.txt".
    return QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

QString systemErrorText(int errorNumber)
{
    QString text = QString::fromLocal8Bit(std::system_category().message(errorNumber));
    // Repeats for mixed endings: "Disk full. ." becomes "Disk full".
    while (text.endsWith(u' ') || text.endsWith(u'.'))
        text.chop(1);
    return text;
}
