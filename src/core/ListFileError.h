#pragma once

#include <QtCore/QString>

#include <stdexcept>

// The one kind of failure the artist lists raise; its message is shown to the user as is.
class ListFileError final : public std::runtime_error
{
public:
    explicit ListFileError(const QString &message);

    QString message() const { return m_message; }

    static ListFileError cannotCreate(const QString &fileName, int errorNumber);
    static ListFileError cannotOpen(const QString &fileName, int errorNumber);
    static ListFileError streamWrite();

private:
    QString m_message;
};

// The full path of a list file as the user would type it, resolved against the current folder.
QString fullPath(const QString &fileName);

// The operating system's text for an error number, without trailing blanks and full stops.
QString systemErrorText(int errorNumber);
