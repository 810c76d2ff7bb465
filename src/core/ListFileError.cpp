#include "ListFileError.h"

#include "VelmoraConst.h"

#include <QtCore/QDir>

#include <system_error>

ListFileError::ListFileError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{ }

ListFileError ListFileError::cannotCreate(const QString &fileName, int errorNumber)
{
    return ListFileError(
        VelmoraConst::message(VelmoraConst::CannotCreateFile).arg(fullPath(fileName), systemErrorText(errorNumber)));
}

ListFileError ListFileError::cannotOpen(const QString &fileName, int errorNumber)
{
    return ListFileError(
        VelmoraConst::message(VelmoraConst::CannotOpenFile).arg(fullPath(fileName), systemErrorText(errorNumber)));
}

ListFileError ListFileError::streamWrite()
{
    return ListFileError(VelmoraConst::message(VelmoraConst::StreamWriteError));
}

QString fullPath(const QString &fileName)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

QString systemErrorText(int errorNumber)
{
    QString text = QString::fromLocal8Bit(std::system_category().message(errorNumber));
    while (text.endsWith(u' ') || text.endsWith(u'.'))
        text.chop(1);
    return text;
}
