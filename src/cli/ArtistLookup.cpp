// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistLookup.h"

#include "CloseNames.h"
#include "Command.h"
#include "Console.h"
#include "ListEncoding.h"
#include "ListFileError.h"
#include "NameFolder.h"
#include "RecordFormat.h"
#include "RecordLookup.h"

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

// Whether a stored name, after bareName(), folds to the key as the search index folds names;
// quick for the usual name.
bool bareNameFoldsTo(QByteArrayView name, QByteArrayView key, NameFolder &folder)
{
    if (!hasBlankOrMarkAtEnds(name))
        return folder.fold(name) == key;
    return ArtistSearch::fold(bareName(decodeListText(name))).toUtf8() == key;
}

ArtistHit hitOf(ArtistCategory category, QByteArray line)
{
    auto [name, birth, death] = recordTexts(line);
    return {category, std::move(line), std::move(name), std::move(birth), std::move(death), true};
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

namespace {

// The records of a list whose name passes the test; none when the list is missing.
template <typename Test>
std::vector<ArtistHit> recordsWhoseName(ArtistCategory category, Test &&test)
{
    std::vector<ArtistHit> records;
    if (!QFileInfo::exists(listFileName(category)))
        return records;
    for (QByteArray &line :
         recordLinesNamed(category, [&](QByteArrayView name) { return !name.isEmpty() && test(name); }))
        records.push_back(hitOf(category, std::move(line)));
    return records;
}

} // namespace

std::vector<ArtistHit> findArtist(ArtistCategory category, const QString &typed, Console &console)
{
    const QString file = listFileName(category);
    // A name typed as stored, blanks and byte-order mark included, is that name and no other.
    // Windows-1252 gives one character a byte; UTF-8 that decodes to the text is its bytes.
    const QByteArray typedBytes = typed.toUtf8();
    std::vector<ArtistHit> exact = recordsWhoseName(category, [&](QByteArrayView name) {
        return name == typedBytes
            || (name.size() == typed.size() && !isValidUtf8(name) && decodeListText(name) == typed);
    });
    if (!exact.empty())
        return exact;

    // Else the names that are the same without case, accents, blanks at the ends and a mark in front.
    const QByteArray key = ArtistSearch::fold(bareName(typed)).toUtf8();
    NameFolder folder;
    std::vector<ArtistHit> hits
        = recordsWhoseName(category, [&](QByteArrayView name) { return bareNameFoldsTo(name, key, folder); });
    const QStringList names = distinctNames(hits);
    if (names.size() == 1) {
        console.report(QStringLiteral("note: using \"%1\" of %2 for \"%3\"").arg(names[0], file, typed));
        return hits;
    }
    if (names.size() > 1)
        throw CommandFailure{QStringLiteral("\"%1\" could be %2 of %3; type the name exactly")
                                 .arg(typed, quotedList(names, QStringLiteral(" or ")), file)};
    QString message = QStringLiteral("no artist named \"%1\" in %2").arg(typed, file);
    if (const QStringList close = closestNamesInList(category, typed, SuggestionCount); !close.isEmpty())
        message += QStringLiteral("; did you mean %1?").arg(quotedList(close, QStringLiteral(" or ")));
    throw CommandFailure{message};
}

bool fillReadable(const QueryAnswer &answer, QueryResults &results, Console &console)
{
    results.lists = answer.results;
    bool all = true;
    for (const ArtistCategory category : AllCategories) {
        const std::size_t index = std::size_t(categoryIndex(category));
        const std::optional<ListFileError> &failure = answer.failure(category);
        // A missing list is an empty one; the query never creates it.
        results.read[index] = !failure || !QFileInfo::exists(listFileName(category));
        if (!results.read[index]) {
            console.report(failure->details());
            all = false;
        }
    }
    return all;
}
