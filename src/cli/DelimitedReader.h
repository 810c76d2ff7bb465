#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QByteArrayList>

// Rows of a CSV or TSV export (a spreadsheet, a Wikidata query result): fields separated by tab,
// semicolon or comma, whichever the first line uses (in that order of preference); fields may be
// quoted with ", a doubled "" standing for one; UTF-8 with or without a byte-order mark, or
// Windows-1252 where the bytes are not UTF-8. Fields come out as UTF-8.
struct DelimitedRow
{
    qsizetype line = 0; // where the row starts, counting from 1
    QByteArrayList fields;
};

QList<DelimitedRow> ReadDelimited(const QByteArray &bytes);
