// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistLookup.h"

#include "Command.h"
#include "Console.h"
#include "FileBuffer.h"
#include "ListFileError.h"
#include "RecordFormat.h"

#include <QtCore/QFileInfo>

namespace {

constexpr int SuggestionCount = 3;

QString quotedList(const QStringList &names, const QString &lastJoin)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(u'"' + name + u'"');
    const QString last = quoted.takeLast();
    return quoted.isEmpty() ? last : quoted.join(QStringLiteral(", ")) + lastJoin + last;
}

QStringList distinctNames(const std::vector<ArtistHit> &hits)
{
    QStringList names;
    for (const ArtistHit &hit : hits) {
        if (!names.contains(hit.name))
            names.append(hit.name);
    }
    return names;
}

} // namespace

ArtistCategory categoryArgument(const QString &text)
{
    if (const std::optional<ArtistCategory> category = categoryFromText(text))
        return *category;
    throw UsageFailure{QStringLiteral("unknown category \"%1\"; use a type word such as \"poet\" or a caption "
                                      "such as \"Poets\"")
                           .arg(text)};
}

ArtistSearch categorySearch(ArtistCategory category)
{
    const QString fileName = listFileName(category);
    if (!QFileInfo::exists(fileName))
        return {};
    return ArtistSearch({{category, readFileBytes(fileName)}});
}

std::vector<ArtistHit> findArtist(ArtistCategory category, const QString &typed, Console &console)
{
    const ArtistSearch search = categorySearch(category);
    std::vector<ArtistHit> hits = search.named(category, typed);
    const QByteArray bytes = typed.toUtf8();
    std::vector<ArtistHit> exact;
    for (const ArtistHit &hit : hits) {
        if (hit.name == typed || ExtractField(1, hit.line) == bytes)
            exact.push_back(hit);
    }
    if (!exact.empty())
        return exact;
    const QString file = listFileName(category);
    const QStringList names = distinctNames(hits);
    if (names.size() == 1) {
        console.report(QStringLiteral("note: using \"%1\" of %2 for \"%3\"").arg(names[0], file, typed));
        return hits;
    }
    if (names.size() > 1)
        throw CommandFailure{QStringLiteral("\"%1\" could be %2 of %3; type the name exactly")
                                 .arg(typed, quotedList(names, QStringLiteral(" or ")), file)};
    QString message = QStringLiteral("no artist named \"%1\" in %2").arg(typed, file);
    if (const QStringList close = search.closest(category, typed, SuggestionCount); !close.isEmpty())
        message += QStringLiteral("; did you mean %1?").arg(quotedList(close, QStringLiteral(" or ")));
    throw CommandFailure{message};
}

QByteArray recordText(QByteArrayView line)
{
    return utf8Text(ExtractField(1, line)) + ' ' + utf8Text(ExtractField(2, line)) + '-'
        + utf8Text(ExtractField(3, line));
}

bool fillReadable(YearSpan span, QueryResults &results, Console &console)
{
    const QueryFailures failures = ContemporariesQuery().fillAll(span, results.lists);
    bool all = true;
    for (const ArtistCategory category : AllCategories) {
        const std::size_t index = std::size_t(categoryIndex(category));
        // A missing list is an empty one; the query never creates it.
        results.read[index] = !failures[index] || !QFileInfo::exists(listFileName(category));
        if (!results.read[index]) {
            console.report(failures[index]->details());
            all = false;
        }
    }
    return all;
}
