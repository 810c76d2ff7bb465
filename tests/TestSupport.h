// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the test suites share: a temporary working folder, and whole-file reads and writes.

#include "ArtistCategory.h"
#include "ListFileError.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

// A fresh temporary folder as the current one while it lives; the old one comes back after.
class WorkFolder final
{
public:
    WorkFolder()
        : m_previous(QDir::currentPath())
    {
        m_entered = m_folder.isValid() && QDir::setCurrent(m_folder.path());
    }
    ~WorkFolder() { QDir::setCurrent(m_previous); }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    bool isValid() const { return m_entered; }
    QString path() const { return m_folder.path(); }
    QString previous() const { return m_previous; }

private:
    QString m_previous;
    QTemporaryDir m_folder;
    bool m_entered = false;
};

// Copies the six list files of a fixture folder into the current folder.
inline bool copyLists(const QString &fixtureFolder)
{
    for (const ArtistCategory category : AllCategories) {
        if (!QFile::copy(fixtureFolder + u'/' + listFileName(category), listFileName(category)))
            return false;
    }
    return true;
}

inline QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The message a call raised, or an empty text when it raised none.
template <typename F>
QString failureOf(F &&call)
{
    try {
        call();
    } catch (const ListFileError &error) {
        return error.message();
    }
    return {};
}

inline QString createError(const QString &fileName, QByteArrayView reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::current().absoluteFilePath(fileName), QString::fromLatin1(reason));
}

inline QString openError(const QString &fileName, QByteArrayView reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QDir::current().absoluteFilePath(fileName), QString::fromLatin1(reason));
}
