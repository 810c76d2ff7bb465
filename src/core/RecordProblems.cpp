// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordProblems.h"

#include "ListEncoding.h"

#include <QtCore/QtEndian>

#include <algorithm>

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); // C0, DEL and C1
}

} // namespace

QString quotedListText(QByteArrayView bytes)
{
    QString text;
    for (const QChar c : decodeListText(bytes))
        text += isControl(c) ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return u'"' + text + u'"';
}

namespace {

// What makes a name look like another on screen, or not be found as typed.
QStringList nameProblems(QByteArrayView name, bool firstLine)
{
    QStringList problems;
    const bool marked = name.startsWith(Utf8ByteOrderMark);
    if (marked)
        problems.append(firstLine ? QStringLiteral("a byte-order mark starts the first name; save the file without one")
                                  : QStringLiteral("a byte-order mark starts the name; remove it"));
    const QString text = decodeListText(marked ? name.sliced(Utf8ByteOrderMark.size()) : name);
    if (std::any_of(text.begin(), text.end(), isControl))
        problems.append(QStringLiteral("the name %1 holds a control character").arg(quotedListText(name)));
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        problems.append(QStringLiteral("the name %1 begins or ends with a blank").arg(quotedListText(name)));
    return problems;
}

// The character of UTF-8 whose first byte is at p, as the first QChar of its text: a character
// beyond the first plane starts with a surrogate, which is no blank.
QChar firstUnit(const unsigned char *p)
{
    if (*p < 0x80)
        return QChar(char16_t(*p));
    if (*p < 0xE0)
        return QChar(char16_t((*p & 0x1F) << 6 | (p[1] & 0x3F)));
    if (*p < 0xF0)
        return QChar(char16_t((*p & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F)));
    return QChar(QChar::highSurrogate(0x10000));
}

// Whether UTF-8 text holds a C0 control, DEL or a C1 control (U+0080 to U+009F, bytes C2 80 to
// C2 9F), eight bytes at a time. Reads whole words: the text must be followed by seven readable
// bytes, as a name in a piece is.
bool holdsControl(QByteArrayView text)
{
    constexpr qsizetype Word = sizeof(quint64);
    constexpr quint64 Ones = 0x0101010101010101, HighBits = 0x8080808080808080;
    const auto holds = [](quint64 word, unsigned char byte) {
        const quint64 x = word ^ (Ones * byte);
        return ((x - Ones) & ~x & HighBits) != 0;
    };
    bool lead = false; // a C2 byte, after which a byte below A0 is a C1 control
    for (qsizetype at = 0; at < text.size(); at += Word) {
        // The bytes past the text's end read as letters, with no branch on where it ends.
        const quint64 kept = ~quint64(0) >> (64 - 8 * std::min(text.size() - at, Word));
        const quint64 word = (qFromUnaligned<quint64>(text.data() + at) & kept) | (Ones * 'a' & ~kept);
        // Below the blank: a byte with its high bit set never shows here.
        if ((((word - Ones * ' ') & ~word & HighBits) != 0) || holds(word, 0x7F))
            return true;
        lead = lead || holds(word, 0xC2);
    }
    if (!lead)
        return false;
    const auto *const p = reinterpret_cast<const unsigned char *>(text.data());
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (p[i] == 0xC2 && p[i + 1] < 0xA0)
            return true;
    }
    return false;
}

// Whether nameProblems() finds nothing, told without making text of the name, for a name of
// valid UTF-8 that no byte-order mark starts: no C0 or C1 control, DEL, or blank at either end.
bool isPlainUtf8Name(QByteArrayView name)
{
    if (name.isEmpty())
        return true;
    if (holdsControl(name))
        return false;
    const auto *const p = reinterpret_cast<const unsigned char *>(name.data());
    qsizetype last = name.size() - 1;
    while (last > 0 && (p[last] & 0xC0) == 0x80)
        --last;
    // An ASCII blank that is no control is the blank itself.
    const auto blank = [](const unsigned char *c) { return *c < 0x80 ? *c == ' ' : firstUnit(c).isSpace(); };
    return !blank(p) && !blank(p + last);
}

// A year field of one to eight digits after an optional minus sign, as the program writes
// years, as a number that orders as the years do: the digits as eight bytes padded with '0' in
// front, read most significant first, and the sign. Read as one word: the field must be followed
// by eight readable bytes, as it is in a piece. Not plain for any other field, which may still
// be a year that parseYear() reads.
struct PlainYear
{
    bool plain = false;
    bool negative = false;
    quint64 digits = 0;
};

PlainYear plainYear(QByteArrayView field)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    constexpr quint64 Zeros = 0x3030303030303030, High = 0xF0F0F0F0F0F0F0F0;
    constexpr qsizetype MostWordDigits = 8;
    const bool negative = !field.isEmpty() && field.front() == '-';
    const qsizetype digits = field.size() - qsizetype(negative);
    if (digits < 1 || digits > MostWordDigits)
        return {};
    // The digits at the word's top, '0' below them: all digits when every byte is one.
    const auto shift = unsigned(MostWordDigits - digits) * 8;
    const quint64 word
        = qFromUnaligned<quint64>(field.data() + qsizetype(negative)) << shift | (Zeros & ((quint64(1) << shift) - 1));
    if (((word & High) | (((word + 0x0606060606060606) & High) >> 4)) != 0x3333333333333333)
        return {};
    return {true, negative, qbswap(word)};
#else
    return {};
#endif
}

// Whether the death is not before the birth, for plain years. A birth of 0 and a death of -0
// count as out of order here; the full rules then decide.
bool inOrder(PlainYear birth, PlainYear death)
{
    if (birth.negative != death.negative)
        return birth.negative;
    return birth.negative ? birth.digits >= death.digits : birth.digits <= death.digits;
}

} // namespace

bool isCleanRecord(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, bool utf8)
{
    if (semicolons < 3 || fields.name.size() + fields.birth.size() + fields.death.size() + 3 != line.size()
        || fields.name.isEmpty() || !utf8 || fields.name.front() == Utf8ByteOrderMark.front()
        || !isPlainUtf8Name(fields.name))
        return false;
    const PlainYear birth = plainYear(fields.birth), death = plainYear(fields.death);
    return birth.plain && death.plain && inOrder(birth, death);
}

QStringList recordProblems(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, bool firstLine)
{
    QStringList problems = nameProblems(fields.name, firstLine);
    if (fields.name.isEmpty())
        problems.append(line.isEmpty() ? QStringLiteral("an empty line: an artist without a name or years")
                                       : QStringLiteral("an empty name"));
    if (semicolons < 3 && !line.isEmpty())
        problems.append(QStringLiteral("no final semicolon: the fields it does not end count as empty"));
    const std::optional<qint32> birth = parseYear(fields.birth);
    const std::optional<qint32> death = parseYear(fields.death);
    if (semicolons >= 2 && !birth)
        problems.append(
            QStringLiteral("the birth year %1 is not an integer; it counts as 0").arg(quotedListText(fields.birth)));
    if (semicolons >= 3 && !death)
        problems.append(
            QStringLiteral("the death year %1 is not an integer; it counts as 0").arg(quotedListText(fields.death)));
    if (birth && death && *death < *birth)
        problems.append(QStringLiteral("the death year %1 is before the birth year %2").arg(*death).arg(*birth));
    const qsizetype afterThird = fields.name.size() + fields.birth.size() + fields.death.size() + 3;
    if (semicolons >= 3 && afterThird < line.size())
        problems.append(
            QStringLiteral("text after the third field is ignored: %1").arg(quotedListText(line.sliced(afterThird))));
    return problems;
}
