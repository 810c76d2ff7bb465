// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListChange.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <optional>

// What the window and the command line both do with the artist lists, in one place each.

struct AddOutcome
{
    const char *refusal = nullptr; // a VelmoraConst text when the record was refused
    QByteArray name; // the trimmed name as stored
    bool alreadyThere = false; // an equal line (case ignored) was there, so nothing was added
    ListChange change; // the write, for undo
};

// Checks a new record typed by a person (UTF-8 texts) and inserts it into the category's list.
AddOutcome addArtist(ArtistCategory category, QByteArrayView name, QByteArrayView birth, QByteArrayView death);

// The whole line of a record, for editing it exactly: the first line with these three fields as
// stored, or the last line of that name (the one a query takes the years from) when birth and
// death are not given. None when the list no longer has it.
std::optional<QByteArray> findRecordLine(ArtistCategory category, QByteArrayView name, QByteArrayView birth,
                                         QByteArrayView death);
std::optional<QByteArray> findRecordLine(ArtistCategory category, QByteArrayView name);
