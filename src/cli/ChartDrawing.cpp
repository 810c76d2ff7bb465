// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of a query as a picture: the timeline the window shows, drawn into a file. Only the
// chart program links this, and with it the graphics libraries.
#include "ChartDrawing.h"

#include "ArtistLookup.h"
#include "ChartExport.h"
#include "Command.h"
#include "Console.h"
#include "RecordFormat.h"

namespace {

constexpr int DefaultWidth = 1200;

[[noreturn]] void chartUsage()
{
    throw UsageFailure{QStringLiteral("usage: velmora-cli chart year Y -o FILE | chart artist CATEGORY NAME -o FILE")};
}

QueryAnswer answerOf(Invocation &invocation, bool &allRead)
{
    const QStringList &args = invocation.arguments;
    ContemporariesQuery query;
    QueryResults results;
    if (args[0] == u"year" && args.size() == 2) {
        const std::optional<qint32> year = parseYear(args[1].toUtf8());
        if (!year)
            throw UsageFailure{QStringLiteral("\"%1\" is not a year").arg(args[1])};
        allRead = fillReadable(query.yearAnswer(*year), results, invocation.console);
        return query.answer();
    }
    if (args[0] != u"artist" || args.size() != 3)
        chartUsage();
    const ArtistCategory category = categoryArgument(args[1]);
    const std::vector<ArtistHit> records = findArtist(category, args[2], invocation.console);
    allRead
        = fillReadable(query.artistAnswer(category, ExtractField(1, records.back().line)), results, invocation.console);
    return query.answer();
}

} // namespace

int drawChart(Invocation &invocation)
{
    const QString file = invocation.isSet("output") ? invocation.value("output") : invocation.value("o");
    if (file.isEmpty())
        chartUsage();
    bool ok = true;
    const int width = invocation.isSet("width") ? invocation.value("width").toInt(&ok) : DefaultWidth;
    if (!ok)
        throw UsageFailure{QStringLiteral("--width takes a number of pixels")};
    bool allRead = true;
    const QueryAnswer answer = answerOf(invocation, allRead);
    QString error;
    if (!exportChart(answer, file, width, &error))
        throw CommandFailure{error};
    return allRead ? Success : Failure;
}
