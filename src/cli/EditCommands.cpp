// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the lists: removing one record, and editing one record's fields or category.
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "FileBuffer.h"
#include "LineCollator.h"
#include "ListEdit.h"
#include "RecordCheck.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "VelmoraConst.h"

namespace {

constexpr CommandOption RemoveOptions[] = {
    {"birth", "Y", "Of a name with several records, the one born in Y."},
    {"death", "Y", "Of a name with several records, the one that died in Y."},
};

constexpr CommandOption EditOptions[] = {
    {"name", "N", "The new name."},
    {"birth", "Y", "The new year of birth."},
    {"death", "Y", "The new year of death."},
    {"type", "T", "The new category: a type word or a caption (\"author\", \"Poets\")."},
    {"old-birth", "Y", "Of a name with several records, the one born in Y."},
    {"old-death", "Y", "Of a name with several records, the one that died in Y."},
};

std::optional<qint32> yearOption(const Invocation &invocation, const char *option)
{
    if (!invocation.isSet(option))
        return std::nullopt;
    const QString text = invocation.value(option);
    if (const std::optional<qint32> year = parseYear(text.toUtf8()))
        return year;
    throw UsageFailure{QStringLiteral("--%1: \"%2\" is not a year").arg(QLatin1StringView(option), text)};
}

QString shown(QByteArrayView line)
{
    return QString::fromUtf8(recordText(line));
}

// The one record line the name and the chosen years point to.
QByteArray chosenLine(const Invocation &invocation, const char *birthOption, const char *deathOption)
{
    const ArtistCategory category = categoryArgument(invocation.arguments[0]);
    const std::optional<qint32> birth = yearOption(invocation, birthOption);
    const std::optional<qint32> death = yearOption(invocation, deathOption);
    QStringList all;
    QByteArrayList chosen;
    for (const ArtistHit &hit : findArtist(category, invocation.arguments[1], invocation.console)) {
        all.append(shown(hit.line));
        if ((!birth || hit.birthYear() == *birth) && (!death || hit.deathYear() == *death)
            && !chosen.contains(hit.line))
            chosen.append(hit.line);
    }
    const QString file = listFileName(category);
    if (chosen.size() == 1)
        return chosen[0];
    const QString list = all.join(QStringLiteral("; "));
    if (chosen.isEmpty())
        throw CommandFailure{
            QStringLiteral("no record with those years in %1; its records of that name: %2").arg(file, list)};
    throw CommandFailure{QStringLiteral("%1 has %2 records of that name: %3; choose one with --%4 and --%5")
                             .arg(file)
                             .arg(chosen.size())
                             .arg(list, QLatin1StringView(birthOption), QLatin1StringView(deathOption))};
}

int runRemove(Invocation &invocation)
{
    const ArtistCategory category = categoryArgument(invocation.arguments[0]);
    const QByteArray line = chosenLine(invocation, "birth", "death");
    removeRecordLine(category, line);
    invocation.console.print(QStringLiteral("Removed %1 from %2\n").arg(shown(line), listFileName(category)));
    return Success;
}

// The edited record line, after the add-artist dialog's checks and a death not before the birth.
QByteArray editedLine(const Invocation &invocation, QByteArrayView line)
{
    const auto field = [&](const char *option, int number) {
        return invocation.isSet(option) ? invocation.value(option).toUtf8() : ExtractField(number, line).toByteArray();
    };
    const QByteArray name = field("name", 1);
    const RecordCheck check = checkEditedRecord(name, field("birth", 2), field("death", 3));
    if (!check.record)
        throw CommandFailure{VelmoraConst::message(check.refusal)};
    return formatRecord(check.record->name, check.record->birth, check.record->death);
}

// The first line of the text that add would take for the same record (letter case ignored),
// passing over one line that is exactly `edited`: the record being changed.
std::optional<QByteArray> equalLine(QByteArrayView text, QByteArrayView replacement, QByteArrayView edited = {})
{
    const LineCollator collator;
    bool editedPassed = edited.isEmpty();
    std::optional<QByteArray> found;
    forEachLine(text, [&](QByteArrayView line) {
        if (found)
            return;
        if (!editedPassed && line == edited)
            editedPassed = true;
        else if (collator.compareLines(line, replacement) == 0)
            found = line.toByteArray();
    });
    return found;
}

int runEdit(Invocation &invocation)
{
    const ArtistCategory from = categoryArgument(invocation.arguments[0]);
    const ArtistCategory to = invocation.isSet("type") ? categoryArgument(invocation.value("type")) : from;
    const QByteArray line = chosenLine(invocation, "old-birth", "old-death");
    const QByteArray replacement = editedLine(invocation, line);
    Console &console = invocation.console;
    if (to != from) {
        const std::vector<ListChange> changes = moveRecordLine(from, line, to, replacement);
        // The insert keeps a line of the other list that is the same but for letter case.
        const QByteArray &inserted = changes.front().after;
        const std::optional<QByteArray> kept = equalLine(inserted, replacement);
        if (kept && *kept != replacement) {
            console.print(
                QStringLiteral("%1 already in %2 as %3; removed %4 from %5\n")
                    .arg(shown(replacement), listFileName(to), shown(*kept), shown(line), listFileName(from)));
            return Success;
        }
        console.print(QStringLiteral("Moved %1 from %2 to %3 as %4\n")
                          .arg(shown(line), listFileName(from), listFileName(to), shown(replacement)));
    } else if (replacement != line) {
        // What add would refuse as already there is refused here too.
        if (const std::optional<QByteArray> other = equalLine(readFileBytes(listFileName(from)), replacement, line))
            throw CommandFailure{
                QStringLiteral("Record for %1 already in %2 as %3; nothing changed")
                    .arg(QString::fromUtf8(ExtractField(1, replacement)), listFileName(from), shown(*other))};
        replaceRecordLine(from, line, replacement);
        console.print(
            QStringLiteral("Changed %1 in %2 to %3\n").arg(shown(line), listFileName(from), shown(replacement)));
    } else {
        console.print(QStringLiteral("Nothing to change: %1 in %2\n").arg(shown(line), listFileName(from)));
    }
    return Success;
}

} // namespace

extern const Command RemoveCommand{
    "remove",
    "CATEGORY NAME",
    "Removes one record from the category's list; every other line stays as it is. When the name has several "
    "records, --birth and --death choose one.",
    RemoveOptions,
    true,
    runRemove};

extern const Command EditCommand{
    "edit",
    "CATEGORY NAME",
    "Corrects one record: its name, years or category, with the add-artist dialog's checks; a death before the "
    "birth is refused. Years before 1 are written as they are: --birth -70.",
    EditOptions,
    true,
    runEdit};
