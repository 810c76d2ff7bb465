// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerSentence.h"

#include "ArtistCategory.h"
#include "QueryAnswer.h"
#include "ShownText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <algorithm>

namespace {

class Announcement final
{
    Q_DECLARE_TR_FUNCTIONS(Announcement)

public:
    static QString contemporaries(qsizetype count)
    {
        if (count == 0)
            return tr("no contemporaries");
        return count == 1 ? tr("1 contemporary") : tr("%1 contemporaries").arg(count);
    }

    static QString alive(qsizetype count)
    {
        if (count == 0)
            return tr("no artists");
        return count == 1 ? tr("1 artist alive") : tr("%1 artists alive").arg(count);
    }

    static QString head(const QueryAnswer &answer)
    {
        if (answer.kind == QueryKind::Year)
            return tr("Year %1").arg(answer.span.toYear);
        //: The chosen artist and their years, as in "Johann Sebastian Bach, 1685–1750"
        return tr("%1, %2\u2013%3")
            .arg(shownText(answer.artist.name()))
            .arg(answer.span.fromYear)
            .arg(answer.span.toYear);
    }

    static QString sentence(const QString &head, const QString &count, const QStringList &categories)
    {
        //: The query and how many it found, as in "Year 1700: 38 artists alive"
        if (categories.isEmpty())
            return tr("%1: %2").arg(head, count);
        //: The same with the counts of the categories after it: "…: 42 contemporaries; Authors 7, Poets 3"
        return tr("%1: %2; %3")
            .arg(head, count,
                 //: Between two categories' counts, as in "Authors 7, Poets 3"
                 categories.join(tr(", ")));
    }

    static QString category(ArtistCategory category, qsizetype count)
    {
        //: A category and how many of its artists the answer holds, as in "Poets 3"
        return tr("%1 %2").arg(categoryHeading(category)).arg(count);
    }
};

// The chosen artist's own line is among the hits of their category (once, even when the list
// holds the record twice).
bool holdsOwnLine(const QueryAnswer &answer, ArtistCategory category, const ResultList &hits)
{
    return answer.kind == QueryKind::Artist && category == answer.artistCategory
        && std::any_of(hits.cbegin(), hits.cend(),
                       [&](const ResultLine &line) { return sameRecord(line, answer.artist); });
}

} // namespace

QString answerSentence(const QueryAnswer &answer)
{
    if (answer.kind == QueryKind::None)
        return {};
    qsizetype total = 0;
    QStringList categories;
    for (const ArtistCategory category : AllCategories) {
        const ResultList &hits = answer.results[std::size_t(categoryIndex(category))];
        const qsizetype count = hits.size() - (holdsOwnLine(answer, category, hits) ? 1 : 0);
        if (count > 0)
            categories.append(Announcement::category(category, count));
        total += count;
    }
    const QString count
        = answer.kind == QueryKind::Year ? Announcement::alive(total) : Announcement::contemporaries(total);
    return Announcement::sentence(Announcement::head(answer), count, categories);
}
