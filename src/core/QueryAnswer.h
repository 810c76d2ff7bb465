// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListFileError.h"
#include "ResultLine.h"
#include "YearSpan.h"

#include <QtCore/QByteArrayView>

#include <array>
#include <optional>

// What a query asked: an artist's contemporaries, or who was alive in a year; None before any.
enum class QueryKind { None, Artist, Year };

// For each category, the failure that kept its list from being read; none where it was read.
using QueryFailures = std::array<std::optional<ListFileError>, CategoryCount>;

// The answer of one query: what was asked and the six lists of hits. The window's result lists,
// the timeline and the command line each hold a copy while they show it; copies share the hits,
// so a copy costs a few references, and the query writes its next answer into the same room once
// no copy is left.
struct QueryAnswer
{
    QueryKind kind = QueryKind::None;
    YearSpan span;
    // The chosen artist of an artist query: its category and its record as stored.
    ArtistCategory artistCategory = ArtistCategory::Authors;
    ResultLine artist;
    ResultLists results;
    // A list that could not be read has no hits, and its failure here.
    QueryFailures failures;

    const ResultList &hits(ArtistCategory category) const { return results[std::size_t(categoryIndex(category))]; }
    const std::optional<ListFileError> &failure(ArtistCategory category) const
    {
        return failures[std::size_t(categoryIndex(category))];
    }

    // The answer of hits found elsewhere. The chosen record is the last of that name among its
    // category's hits whose years give the span, as the lookup takes the last line of a name; when
    // none is there, a record is made from the name and the span.
    static QueryAnswer ofArtist(ArtistCategory category, QByteArrayView name, YearSpan span, ResultLists results);
    static QueryAnswer ofYear(qint32 year, ResultLists results);

    // Makes this the answer of an artist query over its results, as ofArtist() does.
    void chooseArtist(ArtistCategory category, QByteArrayView name);
};

bool sameRecord(const ResultLine &a, const ResultLine &b);
