// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFile.h"

#include "FileBuffer.h"
#include "LineCollator.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "SortedInsert.h"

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
