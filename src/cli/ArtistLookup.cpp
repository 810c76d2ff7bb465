// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistLookup.h"

#include "Command.h"
#include "Console.h"
#include "FileBuffer.h"
#include "ListEncoding.h"
#include "ListFileError.h"
#include "NameMatching.h"
#include "RecordFormat.h"
#include "RecordScanner.h"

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

constexpr QChar ByteOrderMark(0xFEFF);

// The name as people read it: no byte-order mark in front, no blanks at either end.
QString bareName(QString name)
{
    for (qsizetype size = -1; size != name.size();) {
        size = name.size();
        name = name.trimmed();
        if (name.startsWith(ByteOrderMark))
            name.remove(0, 1);
    }
    return name;
}

bool hasBlankOrMarkAtEnds(QByteArrayView name)
{
    const auto first = static_cast<unsigned char>(name.front());
    const auto last = static_cast<unsigned char>(name.back());
    if (name.startsWith(Utf8ByteOrderMark) || first <= ' ' || last <= ' ')
        return true;
    if (first < 0x80 && last < 0x80)
        return false;
    const QString text = decodeListText(name); // a blank beyond ASCII, such as a no-break space
    return text.trimmed().size() != text.size();
}

// A stored name folded as the search index folds it, after bareName(); quick for the usual name.
QByteArray foldedBareName(QByteArrayView name)
{
    if (!hasBlankOrMarkAtEnds(name))
        return foldListName(name);
    return ArtistSearch::fold(bareName(decodeListText(name))).toUtf8();
}

ArtistHit hitOf(ArtistCategory category, QByteArrayView line)
{
    return {category,
            line.toByteArray(),
            decodeListText(ExtractField(1, line)),
            decodeListText(ExtractField(2, line)),
            decodeListText(ExtractField(3, line)),
            true};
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
    const QString file = listFileName(category);
    const QByteArray bytes = QFileInfo::exists(file) ? readFileBytes(file) : QByteArray();
    // A name typed as stored, blanks and byte-order mark included, is that name and no other.
    const QByteArray typedBytes = typed.toUtf8();
    std::vector<ArtistHit> exact;
    forEachLine(bytes, [&](QByteArrayView line) {
        const QByteArrayView name = ExtractField(1, line);
        if (!name.isEmpty() && (name == typedBytes || decodeListText(name) == typed))
            exact.push_back(hitOf(category, line));
    });
    if (!exact.empty())
        return exact;

    // Else the names that are the same without case, accents, blanks at the ends and a mark in front.
    const QByteArray key = ArtistSearch::fold(bareName(typed)).toUtf8();
    std::vector<ArtistHit> hits;
    forEachLine(bytes, [&](QByteArrayView line) {
        const QByteArrayView name = ExtractField(1, line);
        if (!name.isEmpty() && foldedBareName(name) == key)
            hits.push_back(hitOf(category, line));
    });
    const QStringList names = distinctNames(hits);
    if (names.size() == 1) {
        console.report(QStringLiteral("note: using \"%1\" of %2 for \"%3\"").arg(names[0], file, typed));
        return hits;
    }
    if (names.size() > 1)
        throw CommandFailure{QStringLiteral("\"%1\" could be %2 of %3; type the name exactly")
                                 .arg(typed, quotedList(names, QStringLiteral(" or ")), file)};
    QString message = QStringLiteral("no artist named \"%1\" in %2").arg(typed, file);
    const ArtistSearch search({{category, bytes}});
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
