// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

#include <stdexcept>

// The one kind of failure the artist lists raise. Its message is shown to the user as is; its
// details add what the message leaves out (which file, and why), for the command line.
class ListFileError final : public std::runtime_error
{
public:
    explicit ListFileError(const QString &message, const QString &details = {});

    QString message() const { return m_message; }
    QString details() const { return m_details.isEmpty() ? m_message : m_details; }

    static ListFileError cannotCreate(const QString &fileName, int errorNumber);
    static ListFileError cannotCreate(const QString &fileName, const QString &reason);
    static ListFileError cannotOpen(const QString &fileName, int errorNumber);
    static ListFileError cannotOpen(const QString &fileName, const QString &reason);
    static ListFileError streamWrite(const QString &fileName, int errorNumber);

private:
    QString m_message;
    QString m_details;
};

// The full path of a list file as the user would type it, resolved against the current folder.
QString fullPath(const QString &fileName);

// The operating system's text for an error number, without trailing blanks and full stops.
QString systemErrorText(int errorNumber);
