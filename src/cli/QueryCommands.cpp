// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two queries: the artists alive in a year, and an artist's contemporaries.
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "RecordFormat.h"

namespace {

constexpr CommandOption QueryOptions[] = {JsonOption, CsvOption};

int runYear(Invocation &invocation)
{
    const QString &text = invocation.arguments[0];
    const std::optional<qint32> year = parseYear(text.toUtf8());
    if (!year)
        throw UsageFailure{QStringLiteral("\"%1\" is not a year").arg(text)};
    ContemporariesQuery query;
    QueryResults results;
    const bool all = fillReadable(query.yearAnswer(*year), results, invocation.console);
    invocation.console.out(formatResults(results, outputFormat(invocation)));
    return all ? Success : Failure;
}

int runArtist(Invocation &invocation)
{
    const ArtistCategory category = categoryArgument(invocation.arguments[0]);
    const std::vector<ArtistHit> records = findArtist(category, invocation.arguments[1], invocation.console);
    // The name's last record, as choosing it in the window gives.
    ContemporariesQuery query;
    QueryResults results;
    const bool all
        = fillReadable(query.artistAnswer(category, ExtractField(1, records.back().line)), results, invocation.console);
    invocation.console.out(formatResults(results, outputFormat(invocation)));
    return all ? Success : Failure;
}

} // namespace

extern const Command YearCommand{
    "year",
    "Y",
    "The artists alive in the year Y, six sections in category order. A list that cannot be read is "
    "reported, the others are shown, and the exit status is 1.",
    QueryOptions,
    false,
    runYear};

extern const Command ArtistCommand{
    "artist",
    "CATEGORY NAME",
    "The contemporaries of the artist NAME of CATEGORY (\"poet\", \"Poets\"). A name that is not in the list "
    "fails with up to three close names.",
    QueryOptions,
    false,
    runArtist};
