// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the query and scan suites share: the scan paths each test runs on, the hits as texts, and
// the readers' results side by side.

#include "Contemporaries.h"
#include "RecordScanner.h"

#include <QtTest/QtTest>

#include <array>
#include <utility>

// The query tests run once for each scan path, so that the line-by-line one runs on every
// processor and not only on those without the side-by-side one.
inline constexpr std::array ScanPaths{std::pair{ScanPath::Best, "best"}, std::pair{ScanPath::LineByLine, "line by line"}};

// Rows for a test of no table of its own: one for each path.
inline void addPathRows()
{
    QTest::addColumn<ScanPath>("path");
    for (const auto &[path, pathName] : ScanPaths)
        QTest::newRow(pathName) << path;
}

// A failed comparison names the path.
inline char *toString(ScanPath path)
{
    static constexpr const char *Names[] = {"Best", "LineByLine", "SideBySide"};
    return qstrdup(Names[int(path)]);
}

// The hits of bytes as the query must find them, line by line from the record reader.
inline QByteArrayList expectedHits(const QByteArray &bytes, ArtistCategory category, YearSpan span)
{
    QByteArrayList hits;
    forEachRecord(bytes, [&](const RecordFields &fields) {
        if (SpanMatchesLifetime(category, span, yearValue(fields.birth), yearValue(fields.death)))
            hits.append(fields.name.toByteArray() + ' ' + fields.birth.toByteArray() + '-'
                        + fields.death.toByteArray());
    });
    return hits;
}

inline QByteArrayList texts(const ResultList &results)
{
    QByteArrayList lines;
    for (const ResultLine &line : results)
        lines.append(line.bytes().toByteArray());
    return lines;
}

// forEachRecord must find the lines forEachLine finds and cut each as ExtractField does, and say
// whether a NUL cut the text short as forEachLine says it.
inline void compareRecordsWithLines(const QByteArray &text)
{
    QByteArrayList lines;
    const bool linesCut = forEachLine(text, [&](QByteArrayView line) { lines.append(line.toByteArray()); });
    QByteArrayList records;
    const bool recordsCut = forEachRecord(text, [&](const RecordFields &fields) {
        records.append(fields.name.toByteArray() + '|' + fields.birth.toByteArray() + '|' + fields.death.toByteArray());
    });
    QByteArrayList expected;
    for (const QByteArray &line : lines)
        expected.append(ExtractField(1, line).toByteArray() + '|' + ExtractField(2, line).toByteArray() + '|'
                        + ExtractField(3, line).toByteArray());
    QCOMPARE(records, expected);
    QCOMPARE(recordsCut, linesCut);

    // The queries' reading: the same fields, and the years as yearValue() reads them. It needs
    // readable bytes past the NUL, as a reader's pieces have.
    const QByteArray padded = text + QByteArray(8, '\0');
    QByteArrayList lifetimes;
    const bool lifetimesCut = forEachLifetime(QByteArrayView(padded).first(text.size()),
                                              [&](const RecordFields &fields, qint32 birth, qint32 death) {
        lifetimes.append(fields.name.toByteArray() + '|' + fields.birth.toByteArray() + '|' + fields.death.toByteArray());
        QCOMPARE(birth, yearValue(fields.birth));
        QCOMPARE(death, yearValue(fields.death));
    });
    QCOMPARE(lifetimes, expected);
    QCOMPARE(lifetimesCut, linesCut);
}
