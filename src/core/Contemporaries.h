#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <array>
#include <string_view>

// The query at the heart of the program: a span of years in, six lists of artists out.
// A selector or the year box gives the span; every run reads the six list files afresh and
// appends its hits, in file order, to result lists that the caller owns and clears.

struct YearSpan
{
    qint32 fromYear = 0;
    qint32 toYear = 0;
};

// One hit: the record's fields as stored, shown as "name birth-death".
struct ResultLine
{
    QByteArray name;
    QByteArray birth;
    QByteArray death;

    QByteArray text() const;
};

using ResultList = QList<ResultLine>;
using ResultLists = std::array<ResultList, CategoryCount>;

// Whether a lifetime meets the span under the category's inclusion test; both bounds inclusive.
bool SpanMatchesLifetime(ArtistCategory category, YearSpan span, qint32 birth, qint32 death);

// Appends the hits of the category's list file; raises the open error when it cannot be read.
void FillListBox(ArtistCategory category, YearSpan span, ResultList &results);

// FillListBox for every category in order. A failure leaves the categories before it filled.
void ShowContemporaries(YearSpan span, ResultLists &results);

// The contemporaries of the last record of that name; an unknown name gives the span 0 to 0.
void ShowForArtist(ArtistCategory category, std::string_view name, ResultLists &results);

// The artist's lifetime as ShowForArtist uses it.
YearSpan ArtistSpan(ArtistCategory category, std::string_view name);
