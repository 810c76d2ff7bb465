// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListCheck.h"

#include "CheckedLine.h"
#include "LineCollator.h"
#include "ListEncoding.h"
#include "ListReader.h"
#include "ListStream.h"
#include "RecordFormat.h"
#include "RepeatedNames.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); // C0, DEL and C1
}

// Control characters written out, so that a report never moves the cursor or colours the terminal.
QString quoted(QByteArrayView bytes)
{
    QString text;
    for (const QChar c : decodeListText(bytes))
        text += isControl(c) ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return u'"' + text + u'"';
}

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
        problems.append(QStringLiteral("the name %1 holds a control character").arg(quoted(name)));
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        problems.append(QStringLiteral("the name %1 begins or ends with a blank").arg(quoted(name)));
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
        quint64 word = qFromUnaligned<quint64>(text.data() + at);
        if (const qsizetype left = text.size() - at; left < Word) {
            const quint64 kept = (quint64(1) << (8 * left)) - 1;
            word = (word & kept) | (Ones * 'a' & ~kept);
        }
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

// Whether a year field is one to eight digits after an optional minus sign, as the program
// writes years: tested as one word, so the field must be followed by eight readable bytes, as it
// is in a piece. parseYear() reads such a field; a field it does not pass may still be a year.
bool isPlainYear(QByteArrayView field)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    constexpr quint64 Zeros = 0x3030303030303030, High = 0xF0F0F0F0F0F0F0F0;
    constexpr qsizetype MostWordDigits = 8;
    const qsizetype sign = !field.isEmpty() && field.front() == '-' ? 1 : 0;
    const qsizetype digits = field.size() - sign;
    if (digits < 1 || digits > MostWordDigits)
        return false;
    // The digits at the word's top, '0' below them: all digits when every byte is one.
    const auto shift = unsigned(MostWordDigits - digits) * 8;
    const quint64 word = qFromUnaligned<quint64>(field.data() + sign) << shift | (Zeros & ((quint64(1) << shift) - 1));
    return ((word & High) | (((word + 0x0606060606060606) & High) >> 4)) == 0x3333333333333333;
#else
    return false;
#endif
}

// A record as the program writes it, with a plain name: checkFields() would find nothing.
bool isCleanRecord(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, bool utf8)
{
    if (semicolons < 3 || fields.name.size() + fields.birth.size() + fields.death.size() + 3 != line.size()
        || fields.name.isEmpty() || !utf8 || fields.name.front() == Utf8ByteOrderMark.front()
        || !isPlainYear(fields.birth) || !isPlainYear(fields.death) || !isPlainUtf8Name(fields.name))
        return false;
    // Both years read at once, as the query reads them.
    const Lifetime lifetime = lifetimeInBuffer(fields.birth, fields.death);
    return lifetime.birth <= lifetime.death;
}

} // namespace

namespace {

// One pass over a list's lines, in order, after RepeatedNames has read it.
class ListChecker final
{
public:
    ListChecker(const QString &fileName, const LineCollator &collator, RepeatedNames repeated)
        : m_fileName(fileName)
        , m_collator(collator)
        , m_repeated(std::move(repeated))
    { }

    void checkLine(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, bool pieceUtf8);
    void endOfPiece(QByteArrayView piece);
    QStringList finish(bool cutAtNul);

private:
    void report(qint64 index, const QString &problem)
    {
        m_problems.append(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(index + 1).arg(problem));
    }
    // Every problem of the line's fields, in the order they are reported. Out of line: few lines
    // have one, and the rest of a line's checks then stay small.
    Q_NEVER_INLINE void checkFields(qint64 index, QByteArrayView line, const RecordFields &fields,
                                    qsizetype semicolons, bool utf8);
    void checkRepeated(qint64 index, QByteArrayView name);
    void checkOrder(qint64 index, QByteArrayView line, bool utf8);

    const QString &m_fileName;
    const LineCollator &m_collator;
    RepeatedNames m_repeated;
    QHash<QByteArray, qint64> m_firstLineOfName; // of the lines that may repeat
    QStringList m_problems;
    qint64 m_lines = 0;
    QByteArrayView m_previous;
    bool m_previousUtf8 = false;
    QByteArray m_previousBytes; // the last line of a piece, kept for the next piece's first
    qint64 m_firstOut = -1;
    qint64 m_outOfOrder = 0;
    bool m_nulStartsLine = false;
};

void ListChecker::checkLine(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, bool pieceUtf8)
{
    const qint64 index = m_lines++;
    const bool utf8 = pieceUtf8 || CheckedLine::of(line).utf8;
    if (!isCleanRecord(line, fields, semicolons, utf8))
        checkFields(index, line, fields, semicolons, utf8);
    if (m_repeated.mayRepeat(index) && !fields.name.isEmpty())
        checkRepeated(index, fields.name);
    checkOrder(index, line, utf8);
}

void ListChecker::checkFields(qint64 index, QByteArrayView line, const RecordFields &fields, qsizetype semicolons,
                              bool utf8)
{
    const bool marked = !fields.name.isEmpty() && fields.name.front() == Utf8ByteOrderMark.front()
        && fields.name.startsWith(Utf8ByteOrderMark);
    if (!utf8 || marked || !isPlainUtf8Name(fields.name)) {
        for (const QString &problem : nameProblems(fields.name, index == 0))
            report(index, problem);
    }
    if (fields.name.isEmpty())
        report(index,
               line.isEmpty() ? QStringLiteral("an empty line: an artist without a name or years")
                              : QStringLiteral("an empty name"));
    if (semicolons < 3 && !line.isEmpty())
        report(index, QStringLiteral("no final semicolon: the fields it does not end count as empty"));
    const std::optional<qint32> birth = parseYear(fields.birth);
    const std::optional<qint32> death = parseYear(fields.death);
    if (semicolons >= 2 && !birth)
        report(index, QStringLiteral("the birth year %1 is not an integer; it counts as 0").arg(quoted(fields.birth)));
    if (semicolons >= 3 && !death)
        report(index, QStringLiteral("the death year %1 is not an integer; it counts as 0").arg(quoted(fields.death)));
    if (birth && death && *death < *birth)
        report(index, QStringLiteral("the death year %1 is before the birth year %2").arg(*death).arg(*birth));
    const qsizetype afterThird = fields.name.size() + fields.birth.size() + fields.death.size() + 3;
    if (semicolons >= 3 && afterThird < line.size())
        report(index,
               QStringLiteral("text after the third field is ignored: %1").arg(quoted(line.sliced(afterThird))));
}

void ListChecker::checkRepeated(qint64 index, QByteArrayView name)
{
    const QByteArray key = name.toByteArray();
    const auto first = m_firstLineOfName.constFind(key);
    if (first == m_firstLineOfName.constEnd())
        m_firstLineOfName.insert(key, index);
    else
        report(index, QStringLiteral("%1 is also on line %2; choosing it takes the years of its last line")
                          .arg(quoted(name))
                          .arg(*first + 1));
}

// The order an insert would give, line by line; one report for the whole file, at its end.
void ListChecker::checkOrder(qint64 index, QByteArrayView line, bool utf8)
{
    if (index > 0 && m_collator.compareLines(CheckedLine{m_previous, m_previousUtf8}, CheckedLine{line, utf8}) > 0) {
        if (m_firstOut < 0)
            m_firstOut = index;
        ++m_outOfOrder;
    }
    m_previous = line;
    m_previousUtf8 = utf8;
}

void ListChecker::endOfPiece(QByteArrayView piece)
{
    if (const void *nul = std::memchr(piece.data(), '\0', std::size_t(piece.size()))) {
        // The NUL is on the last line read, or starts the line after it.
        const qsizetype at = static_cast<const char *>(nul) - piece.data();
        m_nulStartsLine = at == 0 || piece[at - 1] == '\r' || piece[at - 1] == '\n';
    }
    m_previousBytes = m_previous.toByteArray();
    m_previous = m_previousBytes;
}

QStringList ListChecker::finish(bool cutAtNul)
{
    if (cutAtNul)
        report(m_nulStartsLine ? m_lines : m_lines - 1,
               QStringLiteral("a NUL byte ends the readable text here; everything after it is ignored"));
    if (m_firstOut >= 0)
        report(m_firstOut,
               QStringLiteral("out of the sorted order, the first of %1 such lines; the next insert sorts the file")
                   .arg(m_outOfOrder));
    return std::move(m_problems);
}

} // namespace

QStringList CheckListFile(const QString &fileName, const LineCollator &collator)
{
    if (!QFileInfo::exists(fileName))
        return {};
    ListReader reader;
    reader.open(fileName);
    ListChecker checker(fileName, collator, RepeatedNames(reader));
    for (QByteArrayView piece; reader.next(piece);) {
        // Nearly every piece is UTF-8 all through, and then so is each line.
        const bool utf8 = CheckedLine::allUtf8(piece);
        const bool cut = forEachLineAndFields(piece, [&](QByteArrayView line, const RecordFields &fields,
                                                         qsizetype semicolons) {
            checker.checkLine(line, fields, semicolons, utf8);
        });
        checker.endOfPiece(piece);
        if (cut)
            return checker.finish(true);
    }
    return checker.finish(false);
}
