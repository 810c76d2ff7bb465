// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListReader.h"
#include "RecordScanner.h"
#include "scan/LineWalk.h"

#include <QtCore/QByteArrayView>

#include <algorithm>

// A whole list line by line, read a piece at a time: what a command that looks at every line
// once needs, with memory that does not grow with the list.

// The name of a record line, as ExtractField(1, line) gives it, found with one search.
inline QByteArrayView nameField(QByteArrayView line)
{
    const qsizetype semicolon = line.indexOf(';');
    return semicolon < 0 ? QByteArrayView() : line.first(semicolon);
}

// Calls f(line, name) for every line of a piece, as forEachLine() gives the lines, with the
// line's name as nameField() gives it, read from the semicolons the scan has found already.
// Returns true when a NUL ended the text.
template <typename F>
bool forEachLineAndName(QByteArrayView text, F &&f)
{
    using namespace Scan;
    const char *const base = text.data();
    return forEachLineSpan(text, [&](const LineSpan &span) {
        const QByteArrayView line = lineBytes(base, span);
        if (span.end - span.start >= ShortLine)
            f(line, nameField(line));
        else
            f(line, shortLineName(line.data(), span.semicolons));
    });
}

// Fields 1 to 3 of a record line, each as ExtractField() gives it, found in one pass.
inline RecordFields fieldsOf(QByteArrayView line)
{
    RecordFields fields;
    QByteArrayView *const targets[] = {&fields.name, &fields.birth, &fields.death};
    qsizetype start = 0;
    for (QByteArrayView *target : targets) {
        const qsizetype semicolon = line.indexOf(';', start);
        if (semicolon < 0)
            break;
        *target = line.sliced(start, semicolon - start);
        start = semicolon + 1;
    }
    return fields;
}

// Calls f(line, fields, semicolons) for every line of a piece, as forEachLine() gives the lines,
// with the fields as fieldsOf() gives them and the number of semicolons in the line, read from
// the semicolons the scan has found already. Returns true when a NUL ended the text.
template <typename F>
bool forEachLineAndFields(QByteArrayView text, F &&f)
{
    using namespace Scan;
    const char *const base = text.data();
    return forEachLineSpan(text, [&](const LineSpan &span) {
        const QByteArrayView line = lineBytes(base, span);
        if (span.end - span.start >= ShortLine)
            return f(line, fieldsOf(line), qsizetype(std::count(line.begin(), line.end(), ';')));
        f(line, shortLineFields(line.data(), span.semicolons), shortLineSemicolons(span.semicolons));
    });
}

// Calls f(line, name) for every line of the rest of the list the reader has open, as
// forEachLineAndName() gives them; a line is valid until f returns. Stops at a NUL.
template <typename F>
void forEachLineAndNameRead(ListReader &reader, F &&f)
{
    for (QByteArrayView piece; reader.next(piece);) {
        if (forEachLineAndName(piece, f))
            return;
    }
}
