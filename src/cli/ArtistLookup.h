// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ArtistSearch.h"
#include "RecordOutput.h"

#include <QtCore/QString>

#include <vector>

class Console;

// What the commands share: reading their category argument, finding the records of a typed name,
// and running a query over every list that can be read.

// The category of a type word or caption in any case ("poet", "Poets"); else a usage failure.
ArtistCategory categoryArgument(const QString &text);

// The records of the typed name, in file order. A name typed exactly as stored (blanks at its ends
// and a byte-order mark in front included) is used as it is; else one name that is the same with
// letter case, accents, blanks at the ends and a mark in front ignored is used, with a note. Two
// or more such names fail; so does none, with up to three close names.
std::vector<ArtistHit> findArtist(ArtistCategory category, const QString &typed, Console &console);

// The answer's results of every category whose list could be read (a missing one is empty), and a
// report of each one that could not. Returns whether all could be read.
bool fillReadable(const QueryAnswer &answer, QueryResults &results, Console &console);
