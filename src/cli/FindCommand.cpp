// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an artist in all six lists by any part of the name.
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "RecordFormat.h"

namespace {

constexpr CommandOption FindOptions[] = {JsonOption, CsvOption};

QByteArray formatHits(const std::vector<ArtistHit> &hits, OutputFormat format)
{
    QByteArray out = format == OutputFormat::Json ? "[" : format == OutputFormat::Csv ? csvHeader(true) : "";
    for (const ArtistHit &hit : hits) {
        const QByteArrayView name = ExtractField(1, hit.line);
        const QByteArrayView birth = ExtractField(2, hit.line);
        const QByteArrayView death = ExtractField(3, hit.line);
        if (format == OutputFormat::Json)
            out += (out.size() > 1 ? ",\n  " : "\n  ") + jsonRecord(name, birth, death, hit.category);
        else if (format == OutputFormat::Csv)
            out += csvRecord(name, birth, death, hit.category);
        else
            out += recordText(hit.line) + " (" + categoryInfo(hit.category).caption + ")\n";
    }
    if (format == OutputFormat::Json)
        out += hits.empty() ? "]\n" : "\n]\n";
    return out;
}

int runFind(Invocation &invocation)
{
    const ArtistSearch search = ArtistSearch::fromCurrentFolder();
    for (const ListReadFailure &failure : search.failures())
        invocation.console.report(failure.details);
    const QString &text = invocation.arguments[0];
    const std::vector<ArtistHit> hits = search.find(text, -1);
    invocation.console.out(formatHits(hits, outputFormat(invocation)));
    if (hits.empty())
        invocation.console.report(QStringLiteral("no artist's name contains \"%1\"").arg(text));
    return hits.empty() || !search.failures().empty() ? Failure : Success;
}

} // namespace

extern const Command FindCommand{
    "find",
    "TEXT",
    "The artists of all six lists whose name contains TEXT, letter case and accents ignored (\"bach\" finds "
    "both Bachs); names that begin with it first. Exit status 1 when none does.",
    FindOptions,
    false,
    runFind};
