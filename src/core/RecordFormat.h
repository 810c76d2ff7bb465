// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QtGlobal>

#include <cstring>
#include <optional>

// One record line, Name;Birth;Death;: how it is cut into fields, how a year field becomes a
// number, and how the program writes one.

// Fields 1 to 3 of a record line, each exactly as ExtractField gives it: a field exists only
// when a semicolon ends it.
struct RecordFields
{
    QByteArrayView name;
    QByteArrayView birth;
    QByteArrayView death;
};

// Field number fieldNumber (1-based) of a record line: the text before the semicolon that ends it,
// or empty when no semicolon ends it. Nothing is trimmed.
QByteArrayView ExtractField(int fieldNumber, QByteArrayView line);

// The full rules of a year field: leading blanks, one sign, decimal digits, or up to eight
// hexadecimal digits after $, x, X, 0x or 0X read as a 32-bit pattern. No value for any other text.
std::optional<qint32> parseYear(QByteArrayView text);

// A year field's value: a signed 32-bit integer, or 0 for any text that is not one. Inline, as
// the queries' word-wise readings fall back on it.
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

// yearValue() for a field inside a buffer with at least nine readable bytes from the field's
// start, as the pieces of a ListReader have: a year of up to eight digits is read as one word,
// with no branch that depends on its length.
inline qint32 yearValueInBuffer(QByteArrayView text)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    constexpr quint64 Zeros = 0x3030303030303030, High = 0xF0F0F0F0F0F0F0F0, Low = 0x0F0F0F0F0F0F0F0F;
    const char *const p = text.data();
    const bool negative = !text.isEmpty() && p[0] == '-';
    const qsizetype digits = text.size() - qsizetype(negative);
    if (digits < 1 || digits > 8)
        return yearValue(text);
    quint64 word;
    std::memcpy(&word, p + negative, sizeof word);
    // The digits moved to the word's top, '0' shifted in below them: an eight-digit number.
    const unsigned shift = unsigned(8 - digits) * 8;
    word = word << shift | (Zeros & ((quint64(1) << shift) - 1));
    if (((word & High) | (((word + 0x0606060606060606) & High) >> 4)) != 0x3333333333333333)
        return yearValue(text); // not all digits: the full rules decide
    // Neighbours joined pairwise: digits into pairs, pairs into fours, fours into the value.
    word = (word & Low) * (10 * (1 << 8) + 1) >> 8;
    word = (word & 0x00FF00FF00FF00FF) * (100 * (1 << 16) + 1) >> 16;
    const qint32 value = qint32((word & 0x0000FFFF0000FFFF) * (10000 * (quint64(1) << 32) + 1) >> 32);
    return negative ? -value : value;
#else
    return yearValue(text);
#endif
}

// The two years of a record.
struct Lifetime
{
    qint32 birth = 0;
    qint32 death = 0;
};

// yearValueInBuffer() of both year fields of a record, each with at least nine readable bytes
// from its start, as yearValueInBuffer() needs. Years of one to four digits, as nearly all are,
// are read side by side in one word; any other text takes yearValueInBuffer().
inline Lifetime lifetimeInBuffer(QByteArrayView birth, QByteArrayView death)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    quint64 birthWord, deathWord;
    std::memcpy(&birthWord, birth.data(), sizeof birthWord);
    std::memcpy(&deathWord, death.data(), sizeof deathWord);
    const auto birthNegative = unsigned((birthWord & 0xFF) == '-');
    const auto deathNegative = unsigned((deathWord & 0xFF) == '-');
    const qsizetype birthDigits = birth.size() - qsizetype(birthNegative);
    const qsizetype deathDigits = death.size() - qsizetype(deathNegative);
    if ((birthDigits >= 1) & (birthDigits <= 4) & (deathDigits >= 1) & (deathDigits <= 4)) {
        // Each year's digits at the top of its half, zero bytes below them: "-800" is 00 '8' '0' '0'.
        const auto birthShift = unsigned(8 * (4 - birthDigits)), deathShift = unsigned(8 * (4 - deathDigits));
        const quint64 digits = quint64(quint32(birthWord >> (8 * birthNegative)) << birthShift)
            | quint64(quint32(deathWord >> (8 * deathNegative)) << deathShift) << 32;
        const quint64 below = ((quint64(1) << birthShift) - 1) | ((quint64(1) << deathShift) - 1) << 32;
        const quint64 padded = digits | (0x3030303030303030 & below); // '0' in the zero bytes
        constexpr quint64 High = 0xF0F0F0F0F0F0F0F0;
        if (((padded & High) | (((padded + 0x0606060606060606) & High) >> 4)) == 0x3333333333333333) {
            // Neighbours joined pairwise in both halves at once, as yearValueInBuffer() does.
            quint64 value = digits & 0x0F0F0F0F0F0F0F0F;
            value = (value * 10 + (value >> 8)) & 0x00FF00FF00FF00FF;
            value = (value * 100 + (value >> 16)) & 0x0000FFFF0000FFFF;
            const auto birthValue = qint32(value & 0xFFFF), deathValue = qint32(value >> 32);
            return {birthNegative ? -birthValue : birthValue, deathNegative ? -deathValue : deathValue};
        }
    }
#endif
    return {yearValueInBuffer(birth), yearValueInBuffer(death)};
}

// The line "Name;Birth;Death;" that an insert writes, appended to a buffer of many.
void appendRecord(QByteArray &lines, QByteArrayView name, qint32 birth, qint32 death);
QByteArray formatRecord(QByteArrayView name, qint32 birth, qint32 death);
