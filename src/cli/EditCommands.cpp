// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the lists: removing one record, and editing one record's fields or category.
#include "Annotation.h"
#include "ArtistLists.h"
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "ListEdit.h"
#include "RecordDetails.h"
#include "RecordFormat.h"
#include "RecordLookup.h"

namespace {

constexpr CommandOption RemoveOptions[] = {
    {"birth", "Y", "Of a name with several records, the one born in Y."},
    {"death", "Y", "Of a name with several records, the one that died in Y."},
};

constexpr std::array<CommandOption, 6> EditOwnOptions = {{
    {"name", "N", "The new name."},
    {"birth", "Y", "The new year of birth."},
    {"death", "Y", "The new year of death."},
    {"type", "T", "The new category: a type word or a caption (\"author\", \"Poets\")."},
    {"old-birth", "Y", "Of a name with several records, the one born in Y."},
    {"old-death", "Y", "Of a name with several records, the one that died in Y."},
}};
constexpr auto EditOptions = withDetailOptions(EditOwnOptions);

std::optional<qint32> yearOption(const Invocation &invocation, const char *option)
{
    if (!invocation.isSet(option))
        return std::nullopt;
    return yearArgument(QLatin1StringView(option), invocation.value(option));
}

// The one record line the name and the chosen years point to.
QByteArray chosenLine(const Invocation &invocation, const char *birthOption, const char *deathOption)
{
    const ArtistCategory category = categoryArgument(invocation.arguments[0]);
    YearsChoice years;
    if (const std::optional<qint32> birth = yearOption(invocation, birthOption))
        years.birth = YearChoice::value(*birth);
    if (const std::optional<qint32> death = yearOption(invocation, deathOption))
        years.death = YearChoice::value(*death);
    std::vector<QByteArray> all;
    for (ArtistHit &hit : findArtist(category, invocation.arguments[1], invocation.console))
        all.push_back(std::move(hit.line));
    const std::vector<QByteArray> chosen = chosenRecords(all, years);
    if (chosen.size() == 1)
        return chosen[0];
    QStringList records;
    for (const QByteArray &line : all)
        records.append(recordText(line));
    const QString file = listFileName(category);
    const QString list = records.join(QStringLiteral("; "));
    if (chosen.empty())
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
    invocation.console.print(QStringLiteral("Removed %1 from %2\n").arg(recordText(line), listFileName(category)));
    return Success;
}

// What the options give, the rest as the record's line has it.
TypedRecord typedRecord(const Invocation &invocation, QByteArrayView line)
{
    const auto field = [&](const char *option, int number) {
        return invocation.isSet(option) ? invocation.value(option).toUtf8() : ExtractField(number, line).toByteArray();
    };
    return {field("name", 1), field("birth", 2), field("death", 3)};
}

int runEdit(Invocation &invocation)
{
    const ArtistCategory from = categoryArgument(invocation.arguments[0]);
    const ArtistCategory to = invocation.isSet("type") ? categoryArgument(invocation.value("type")) : from;
    const QByteArray line = chosenLine(invocation, "old-birth", "old-death");
    const std::optional<QByteArray> details = detailsFromOptions(invocation, annotationText(line));
    const EditOutcome edit = editArtist(from, line, to, typedRecord(invocation, line), details);
    if (edit.refusal)
        throw CommandFailure{edit.refusal.message()};
    const QString fromFile = listFileName(from);
    QString said;
    if (to != from && edit.kept)
        said = QStringLiteral("%1 already in %2 as %3; removed %4 from %5")
                   .arg(recordText(edit.line), listFileName(to), recordText(*edit.kept), recordText(line), fromFile);
    else if (to != from)
        said = QStringLiteral("Moved %1 from %2 to %3 as %4")
                   .arg(recordText(line), fromFile, listFileName(to), recordText(edit.line));
    else if (edit.line != line && recordPart(edit.line) == recordPart(line))
        said = QStringLiteral("Changed the details of %1 in %2").arg(recordText(line), fromFile);
    else if (edit.line != line)
        said = QStringLiteral("Changed %1 in %2 to %3").arg(recordText(line), fromFile, recordText(edit.line));
    else
        said = QStringLiteral("Nothing to change: %1 in %2").arg(recordText(line), fromFile);
    invocation.console.print(said + u'\n');
    if (!edit.kept)
        warnAboutWrittenLine(invocation.console, listFileName(to), edit.line);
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
    "birth is refused. Years before 1 are written as they are: --birth -70. The details after the three fields "
    "stay; --detail gives them anew, and each other detail option replaces its own part of them.",
    EditOptions,
    true,
    runEdit};
