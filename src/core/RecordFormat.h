// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <optional>

// One record line, Name;Birth;Death;: how it is cut into fields, how a year field becomes a
// number, how the program writes one, and how people read one.

// Fields 1 to 3 of a record line, each exactly as ExtractField gives it: a field exists only
// when a semicolon ends it.
struct RecordFields
{
    QByteArrayView name;
    QByteArrayView birth;
    QByteArrayView death;
};

// The three fields of a line.
RecordFields recordFields(QByteArrayView line);

// Field number fieldNumber (1-based) of a record line: the text before the semicolon that ends it,
// or empty when no semicolon ends it. Nothing is trimmed.
QByteArrayView ExtractField(int fieldNumber, QByteArrayView line);

// The full rules of a year field: leading blanks, one sign, decimal digits, or up to eight
// hexadecimal digits after $, x, X, 0x or 0X read as a 32-bit pattern. No value for any other text.
std::optional<qint32> parseYear(QByteArrayView text);

// A year field's value: a signed 32-bit integer, or 0 for any text that is not one. Inline, as
// the queries' word-at-a-time readers (scan/YearReaders.h) fall back on it.
inline qint32 yearValue(QByteArrayView text)
{
    // Years as the program writes them: up to nine digits after an optional minus sign, which
    // cannot overflow. Every other text takes the full rules.
    constexpr qsizetype FastDigits = 9;
    const char *p = text.data();
    const qsizetype size = text.size();
    const bool negative = size > 0 && p[0] == '-';
    qsizetype i = negative ? 1 : 0;
    if (size <= i || size - i > FastDigits)
        return parseYear(text).value_or(0);
    qint32 value = 0;
    for (; i < size; ++i) {
        const unsigned digit = unsigned(p[i]) - '0';
        if (digit > 9)
            return parseYear(text).value_or(0);
        value = value * 10 + qint32(digit);
    }
    return negative ? -value : value;
}

// The line "Name;Birth;Death;" that an insert writes, appended to a buffer of many.
void appendRecord(QByteArray &lines, QByteArrayView name, qint32 birth, qint32 death);
QByteArray formatRecord(QByteArrayView name, qint32 birth, qint32 death);
// A line of fields as stored, such as a result line shows them: a record's own line, which a
// list that still holds the record has byte for byte (bar text after the third field).
QByteArray recordLine(const RecordFields &fields);

// A record as people read it: "name birth-death", the result lines' form. Written here with the
// fields' bytes as they are, at out, which has room for recordTextSize(fields); returns the end.
inline qsizetype recordTextSize(const RecordFields &fields)
{
    return fields.name.size() + fields.birth.size() + fields.death.size() + 2;
}
inline char *writeRecordText(char *out, const RecordFields &fields)
{
    out = std::copy(fields.name.begin(), fields.name.end(), out);
    *out++ = ' ';
    out = std::copy(fields.birth.begin(), fields.birth.end(), out);
    *out++ = '-';
    return std::copy(fields.death.begin(), fields.death.end(), out);
}
// The same with the fields decoded from the list's encoding, appended as UTF-8 to a buffer of
// many, or as text.
void appendRecordText(QByteArray &out, const RecordFields &fields);
QString recordText(QByteArrayView line);

// The same fields as people read them, for a sentence that shows them in its own way.
struct RecordTexts
{
    QString name;
    QString birth;
    QString death;
};
RecordTexts recordTexts(QByteArrayView line);
