// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListFileWriter.h"
#include "ListText.h"
#include "NameList.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

// The operations on one category's list file. Each one resolves the file name against the
// current folder, reads the file afresh and holds nothing open afterwards.

// EnsureListFile() for the category's file.
void EnsureListFile(ArtistCategory category);

// The name field of every line, in file order; creates a missing file first.
NameList LoadNames(ArtistCategory category);
NameList LoadNames(const QString &fileName);

// Every line, in file order; a missing file is an error.
ListText ReadRecords(ArtistCategory category);

// The birth or death field of the last line of the file whose name field is exactly name.
// Empty when no line has that name. Raises the open error when the file cannot be read.
QByteArray LookupBirthYear(const QString &fileName, QByteArrayView name);
QByteArray LookupDeathYear(const QString &fileName, QByteArrayView name);

// Adds the line "Name;Birth;Death;" at its sorted place unless an equal line (case ignored) is
// there, and rewrites the whole file sorted, in one step and under the file's lock.
void InsertRecord(ArtistCategory category, QByteArrayView name, qint32 birth, qint32 death);
void InsertRecord(const QString &fileName, QByteArrayView name, qint32 birth, qint32 death);
