// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineAnswer.h"

#include "RecordFormat.h"

TimelineAnswer artistTimelineAnswer(ArtistCategory category, QByteArrayView name, YearSpan span,
                                    const ResultLists &results)
{
    TimelineAnswer answer;
    answer.query = TimelineQuery::Artist;
    answer.span = span;
    answer.artistCategory = category;
    answer.results = results;
    answer.artist = ResultLine(name, QByteArray::number(span.fromYear), QByteArray::number(span.toYear));
    const ResultList &own = results[std::size_t(categoryIndex(category))];
    for (auto line = own.crbegin(); line != own.crend(); ++line) {
        if (line->name() == name && yearValue(line->birth()) == span.fromYear
            && yearValue(line->death()) == span.toYear) {
            answer.artist = *line;
            break;
        }
    }
    return answer;
}

TimelineAnswer yearTimelineAnswer(qint32 year, const ResultLists &results)
{
    TimelineAnswer answer;
    answer.query = TimelineQuery::Year;
    answer.span = {year, year};
    answer.results = results;
    return answer;
}

bool sameRecord(const ResultLine &a, const ResultLine &b)
{
    return a.name() == b.name() && a.birth() == b.birth() && a.death() == b.death();
}
