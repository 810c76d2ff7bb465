// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "VelmoraConst.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

// Adding the rows of a table that a spreadsheet or a database exported (CSV or TSV, as
// DelimitedTable reads it) to a list, all or nothing: every row takes the add-artist dialog's
// checks, and only when all pass are they inserted, in one write. A first row is passed over
// when it holds column titles, whose names then say where the name and the years are; the ' that
// an export puts before a formula is taken off again.

struct ImportProblem
{
    qsizetype line; // where the row begins in the source, counting from 1
    Refusal refusal;
};

struct ImportOutcome
{
    Refusal refusal; // the source as a whole refused: nothing was imported
    std::vector<ImportProblem> problems; // the rows refused: then nothing was imported either
    qsizetype added = 0;
    qsizetype alreadyThere = 0; // rows whose record (case ignored) the list held already
};

// The source's bytes, as read from a file or standard input, go into the category's list.
// `source` names them in a refusal. Taken by value: they are let go before the list is written,
// so that a large import and a large list need not be held at once.
ImportOutcome importRecords(ArtistCategory category, QByteArray bytes, const QString &source);
