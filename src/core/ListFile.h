#pragma once

#include "ArtistCategory.h"
#include "ListText.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QString>

#include <string_view>
#include <vector>

class LineCollator;

// The operations on one category's list file. Each one resolves the file name against the
// current folder, reads the file afresh and holds nothing open afterwards.

// Creates the file empty when no file of that name exists (a directory counts as none).
void EnsureListFile(ArtistCategory category);
void EnsureListFile(const QString &fileName);

// The name field of every line, in file order; creates a missing file first.
NameList LoadNames(ArtistCategory category);
NameList LoadNames(const QString &fileName);

// Every line, in file order; a missing file is an error.
ListText ReadRecords(ArtistCategory category);

// Adds the line "Name;Birth;Death;" at its sorted place unless an equal line (case ignored) is
// there, and rewrites the whole file sorted. The rewrite replaces the file in one step under a
// lock shared with every other copy of the program, so a failure or a concurrent insert never
// loses a line.
void InsertRecord(ArtistCategory category, std::string_view name, qint32 birth, qint32 death);
void InsertRecord(const QString &fileName, std::string_view name, qint32 birth, qint32 death);

// The record line an insert writes.
QByteArray FormatRecord(std::string_view name, qint32 birth, qint32 death);
// The same, appended to a buffer of many.
void AppendRecord(QByteArray &lines, std::string_view name, qint32 birth, qint32 death);

struct InsertCount
{
    qsizetype added = 0;
    qsizetype alreadyThere = 0;
};

// Adds many lines in one sorted rewrite, under the same lock and with the same rules as InsertRecord.
InsertCount InsertLines(const QString &fileName, const std::vector<std::string_view> &newLines,
                        const LineCollator &collator);
