// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFile.h"

#include "FileBuffer.h"
#include "FileDescriptor.h"
#include "LineCollator.h"
#include "ListFileError.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "SortedInsert.h"

#include <QtCore/QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void EnsureListFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) == 0) {
        // A link to nothing is not followed to create a file wherever it points.
        if (S_ISLNK(status.st_mode) && ::stat(path.constData(), &status) != 0)
            throw ListFileError::cannotCreate(fileName, errno);
        if (S_ISDIR(status.st_mode))
            throw ListFileError::cannotCreate(fileName, EISDIR);
        return;
    }
    // O_EXCL: a file that appeared since the test keeps its lines, and no link is followed.
    const FileDescriptor file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen() && errno != EEXIST)
        throw ListFileError::cannotCreate(fileName, errno);
}

void EnsureListFile(ArtistCategory category)
{
    EnsureListFile(listFileName(category));
}

NameList LoadNames(const QString &fileName)
{
    EnsureListFile(fileName);
    return NameList(fileName);
}

NameList LoadNames(ArtistCategory category)
{
    return LoadNames(listFileName(category));
}

ListText ReadRecords(ArtistCategory category)
{
    return readListText(listFileName(category));
}

QByteArray LookupBirthYear(const QString &fileName, QByteArrayView name)
{
    return lastRecordNamed(readFileBytes(fileName), name).birth.toByteArray();
}

QByteArray LookupDeathYear(const QString &fileName, QByteArrayView name)
{
    return lastRecordNamed(readFileBytes(fileName), name).death.toByteArray();
}

void InsertRecord(const QString &fileName, QByteArrayView name, qint32 birth, qint32 death)
{
    insertLines(fileName, {formatRecord(name, birth, death)}, LineCollator(), ListTexts::Drop);
}

void InsertRecord(ArtistCategory category, QByteArrayView name, qint32 birth, qint32 death)
{
    InsertRecord(listFileName(category), name, birth, death);
}
