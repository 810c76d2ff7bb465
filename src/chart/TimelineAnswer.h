// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "Contemporaries.h"

#include <QtCore/QByteArrayView>

// What the timeline draws: one query's answer as the main window or the command line holds it.

enum class TimelineQuery { None, Artist, Year };

struct TimelineAnswer
{
    TimelineQuery query = TimelineQuery::None;
    YearSpan span;
    // The chosen artist of an artist query: its category and its record as stored.
    ArtistCategory artistCategory = ArtistCategory::Authors;
    ResultLine artist;
    ResultLists results;
};

// The answer of an artist query. The chosen record is the last of that name in its category's
// results whose years give the span, as the lookup takes the last line of a name; when none is
// there, a record is made from the name and the span.
TimelineAnswer artistTimelineAnswer(ArtistCategory category, QByteArrayView name, YearSpan span,
                                    const ResultLists &results);
TimelineAnswer yearTimelineAnswer(qint32 year, const ResultLists &results);

bool sameRecord(const ResultLine &a, const ResultLine &b);
