// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two queries: the artists alive in a year, and an artist's contemporaries.
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "DetailedQuery.h"
#include "RecordDetails.h"
#include "RecordFormat.h"

namespace {

constexpr CommandOption QueryOptions[] = {JsonOption, CsvOption, TagFilterOption, PlaceFilterOption};

// Plain text without filters is the query as the window runs it; the filters, and the formats
// that show the details, read the hits' details too.
bool plainQuery(const Invocation &invocation, const DetailFilter &filter)
{
    return outputFormat(invocation) == OutputFormat::Text && !filter.isActive();
}

int printPlain(Invocation &invocation, const QueryAnswer &answer)
{
    QueryResults results;
    const bool all = fillReadable(answer, results, invocation.console);
    invocation.console.out(formatResults(results));
    return all ? Success : Failure;
}

int printDetailed(Invocation &invocation, YearSpan span, const DetailFilter &filter)
{
    DetailedResults results;
    const bool all = fillDetailed(span, filter, results, invocation.console);
    invocation.console.out(formatResults(results, outputFormat(invocation)));
    return all ? Success : Failure;
}

int runYear(Invocation &invocation)
{
    const QString &text = invocation.arguments[0];
    const std::optional<qint32> year = parseYear(text.toUtf8());
    if (!year)
        throw UsageFailure{QStringLiteral("\"%1\" is not a year").arg(text)};
    if (const DetailFilter filter(invocation); !plainQuery(invocation, filter))
        return printDetailed(invocation, {*year, *year}, filter);
    ContemporariesQuery query;
    return printPlain(invocation, query.yearAnswer(*year));
}

int runArtist(Invocation &invocation)
{
    const ArtistCategory category = categoryArgument(invocation.arguments[0]);
    const std::vector<ArtistHit> records = findArtist(category, invocation.arguments[1], invocation.console);
    // The name's last record, as choosing it in the window gives.
    const QByteArrayView name = ExtractField(1, records.back().line);
    ContemporariesQuery query;
    if (const DetailFilter filter(invocation); !plainQuery(invocation, filter))
        return printDetailed(invocation, query.artistSpan(category, name), filter);
    return printPlain(invocation, query.artistAnswer(category, name));
}

} // namespace

extern const Command YearCommand{
    "year",
    "Y",
    "The artists alive in the year Y, six sections in category order. A list that cannot be read is "
    "reported, the others are shown, and the exit status is 1. --tag and --place keep the records whose "
    "details have those tags and places.",
    QueryOptions,
    false,
    runYear};

extern const Command ArtistCommand{
    "artist",
    "CATEGORY NAME",
    "The contemporaries of the artist NAME of CATEGORY (\"poet\", \"Poets\"). A name that is not in the list "
    "fails with up to three close names. --tag and --place keep the records whose details have those tags "
    "and places.",
    QueryOptions,
    false,
    runArtist};
