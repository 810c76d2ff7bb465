// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryAnswer.h"

#include "RecordFormat.h"

#include <QtCore/QByteArray>

#include <utility>

QueryAnswer QueryAnswer::ofArtist(ArtistCategory category, QByteArrayView name, YearSpan span, ResultLists results)
{
    QueryAnswer answer;
    answer.span = span;
    answer.results = std::move(results);
    answer.chooseArtist(category, name);
    return answer;
}

QueryAnswer QueryAnswer::ofYear(qint32 year, ResultLists results)
{
    QueryAnswer answer;
    answer.kind = QueryKind::Year;
    answer.span = {year, year};
    answer.results = std::move(results);
    return answer;
}

void QueryAnswer::chooseArtist(ArtistCategory category, QByteArrayView name)
{
    kind = QueryKind::Artist;
    artistCategory = category;
    artist = ResultLine(name, QByteArray::number(span.fromYear), QByteArray::number(span.toYear));
    const ResultList &own = hits(category);
    for (auto line = own.crbegin(); line != own.crend(); ++line) {
        if (line->name() == name && yearValue(line->birth()) == span.fromYear
            && yearValue(line->death()) == span.toYear) {
            artist = *line;
            return;
        }
    }
}

bool sameRecord(const ResultLine &a, const ResultLine &b)
{
    return a.name() == b.name() && a.birth() == b.birth() && a.death() == b.death();
}
