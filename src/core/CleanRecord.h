// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListEncoding.h"
#include "RecordFormat.h"
#include "scan/YearReaders.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QChar>
#include <QtCore/QtEndian>

// A quick test that a record line is as the program writes it, with a plain name: then a check
// finds nothing to report in it (recordProblems() would find nothing), and only the rare other
// line takes the full rules. Inline, as the check of a list asks it of every line.

namespace CleanRecordDetail {

// The character of UTF-8 whose first byte is at p, as the first QChar of its text: a character
// beyond the first plane starts with a surrogate, which is no blank.
inline QChar firstUnit(const unsigned char *p)
{
    if (*p < 0x80)
        return QChar(char16_t(*p));
    if (*p < 0xE0)
        return QChar(char16_t((*p & 0x1F) << 6 | (p[1] & 0x3F)));
    if (*p < 0xF0)
        return QChar(char16_t((*p & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F)));
    return QChar(QChar::highSurrogate(0x10000));
}

// Whether a name of UTF-8 begins or ends with a blank, as nameProblems() finds it.
inline bool hasBlankAtAnEnd(QByteArrayView name)
{
    const auto *const p = reinterpret_cast<const unsigned char *>(name.data());
    qsizetype last = name.size() - 1;
    while (last > 0 && (p[last] & 0xC0) == 0x80)
        --last;
    // An ASCII blank that is no control is the blank itself.
    const auto blank = [](const unsigned char *c) { return *c < 0x80 ? *c == ' ' : firstUnit(c).isSpace(); };
    return blank(p) || blank(p + last);
}

// A year field as the program writes years (Scan::digitWord()), as a number that orders as the
// years do: the digits read most significant first, and the sign. Not plain for any other field,
// which may still be a year that parseYear() reads.
struct PlainYear
{
    bool plain = false;
    bool negative = false;
    quint64 digits = 0;
};

inline PlainYear plainYear(QByteArrayView field)
{
    const Scan::DigitWord year = Scan::digitWord(field);
    return {year.plain, year.negative, qbswap(year.digits)};
}

// Whether the death is not before the birth, for plain years. A birth of 0 and a death of -0
// count as out of order here; the full rules then decide.
inline bool inOrder(PlainYear birth, PlainYear death)
{
    if (birth.negative != death.negative)
        return birth.negative;
    return birth.negative ? birth.digits >= death.digits : birth.digits <= death.digits;
}

} // namespace CleanRecordDetail

// Whether recordProblems() finds nothing, told quickly for a record as the program writes it,
// with a plain name, in a line of UTF-8 (utf8) whose name holds no control (as PieceBytes finds
// them); false for every other line, whatever recordProblems() finds there. The line must be in
// a piece: its years are read a word at a time, past their ends.
inline bool isCleanRecord(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, bool utf8,
                          bool nameHoldsControl)
{
    using namespace CleanRecordDetail;
    if (semicolons < 3 || fields.name.size() + fields.birth.size() + fields.death.size() + 3 != line.size()
        || fields.name.isEmpty() || !utf8 || fields.name.front() == Utf8ByteOrderMark.front() || nameHoldsControl
        || hasBlankAtAnEnd(fields.name))
        return false;
    const PlainYear birth = plainYear(fields.birth), death = plainYear(fields.death);
    return birth.plain && death.plain && inOrder(birth, death);
}
