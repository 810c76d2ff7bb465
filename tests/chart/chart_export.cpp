// SPDX-License-Identifier: GPL-3.0-or-later
// Exports a chart as the command line will: a query on the lists of a folder, then a file.
//   chart_export DIR year Y FILE [WIDTH]
//   chart_export DIR artist CATEGORY NAME FILE [WIDTH]
// Needs no display. Exit 0 on success, 1 with a message on failure, 2 on wrong arguments.
#include "ChartExport.h"
#include "Contemporaries.h"
#include "ListFileError.h"
#include "RecordFormat.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>

#include <cstdio>

namespace {

constexpr int DefaultWidth = 1200;

int usage()
{
    std::fprintf(stderr, "usage: chart_export DIR year Y FILE [WIDTH] | DIR artist CATEGORY NAME FILE [WIDTH]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool artist = args.size() >= 5 && args[1] == u"artist";
    const bool year = args.size() >= 4 && args[1] == u"year";
    if (!artist && !year)
        return usage();
    const qsizetype fileAt = artist ? 4 : 3;
    const int width = args.size() > fileAt + 1 ? args[fileAt + 1].toInt() : DefaultWidth;
    if (!QDir::setCurrent(args[0]))
        return usage();
    try {
        ContemporariesQuery query;
        const std::optional<ArtistCategory> category = artist ? categoryFromText(args[2]) : std::nullopt;
        if (artist && !category)
            return usage();
        const QueryAnswer &answer
            = artist ? query.artistAnswer(*category, args[3].toUtf8()) : query.yearAnswer(yearValue(args[2].toUtf8()));
        for (const std::optional<ListFileError> &failure : answer.failures) {
            if (failure)
                throw *failure;
        }
        QString error;
        if (!exportChart(answer, args[fileAt], width, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
