// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processor.h"
#include "RecordFormat.h"

#include <QtCore/QByteArrayView>

#include <cstring>

// Year fields a word at a time, for the queries that read the years of every line and the check
// that tests them: yearValue() and its plain digits. Each reader
// loads eight bytes from a field's start, so it needs them readable, as a ListReader's pieces
// have them; the bytes past the field do not change the value.

namespace Scan {

// A year field of one to eight digits after an optional minus sign, read as one word with no
// branch that depends on its length: the digits at the word's top, the first of them lowest,
// with '0' bytes shifted in below them, so that the word holds an eight-digit number. Not plain
// for any other field, which may still be a year that the full rules read. The field must be
// followed by eight readable bytes, which do not change the word.
struct DigitWord
{
    bool plain = false;
    bool negative = false;
    quint64 digits = 0;
};

// The one word reader of a year field: plain(negative, digits) for a plain field as DigitWord
// holds it, other() for any other; both return the same type.
template <typename Plain, typename Other>
inline auto readDigitWord(QByteArrayView field, Plain &&plain, Other &&other)
{
    if constexpr (!LittleEndian)
        return other();
    constexpr quint64 Zeros = 0x3030303030303030, High = 0xF0F0F0F0F0F0F0F0;
    constexpr qsizetype MostDigits = 8;
    const char *const p = field.data();
    const bool negative = !field.isEmpty() && p[0] == '-';
    const qsizetype digits = field.size() - qsizetype(negative);
    if (digits < 1 || digits > MostDigits)
        return other();
    quint64 word;
    std::memcpy(&word, p + negative, sizeof word);
    const auto shift = unsigned(MostDigits - digits) * 8;
    word = word << shift | (Zeros & ((quint64(1) << shift) - 1));
    if (((word & High) | (((word + 0x0606060606060606) & High) >> 4)) != 0x3333333333333333)
        return other(); // not all digits
    return plain(negative, word);
}

inline DigitWord digitWord(QByteArrayView field)
{
    return readDigitWord(
        field, [](bool negative, quint64 digits) { return DigitWord{true, negative, digits}; },
        [] { return DigitWord{}; });
}

} // namespace Scan

// yearValue() for a field inside a buffer with at least nine readable bytes from the field's
// start: a year of up to eight digits is read as one word, in place rather than through
// digitWord(), whose result the queries' inner loops would pay for.
inline qint32 yearValueInBuffer(QByteArrayView text)
{
    return Scan::readDigitWord(
        text,
        [](bool negative, quint64 word) {
            constexpr quint64 Low = 0x0F0F0F0F0F0F0F0F;
            // Neighbours joined pairwise: digits into pairs, pairs into fours, fours into the value.
            word = (word & Low) * (10 * (1 << 8) + 1) >> 8;
            word = (word & 0x00FF00FF00FF00FF) * (100 * (1 << 16) + 1) >> 16;
            const qint32 value = qint32((word & 0x0000FFFF0000FFFF) * (10000 * (quint64(1) << 32) + 1) >> 32);
            return negative ? -value : value;
        },
        [&] { return yearValue(text); }); // the full rules decide
}

// The two years of a record.
struct Lifetime
{
    qint32 birth = 0;
    qint32 death = 0;
};

// yearValueInBuffer() of both year fields of a record, each with at least nine readable bytes
// from its start. Years of one to four digits, as nearly all are, are read side by side in one
// word; any other text takes yearValueInBuffer().
inline Lifetime lifetimeInBuffer(QByteArrayView birth, QByteArrayView death)
{
    if constexpr (Scan::LittleEndian) {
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
    }
    return {yearValueInBuffer(birth), yearValueInBuffer(death)};
}
