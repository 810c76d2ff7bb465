#include "ListFile.h"

#include "FileBuffer.h"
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
    if (::stat(path.constData(), &status) == 0 && !S_ISDIR(status.st_mode))
        return;
    // No O_TRUNC: a file that appeared since the test keeps its lines.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw ListFileError::cannotCreate(fileName, errno);
    ::close(fd);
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
    insertLines(fileName, {formatRecord(name, birth, death)}, LineCollator());
}

void InsertRecord(ArtistCategory category, QByteArrayView name, qint32 birth, qint32 death)
{
    InsertRecord(listFileName(category), name, birth, death);
}
