// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCollator.h"

#include <QtCore/QByteArray>
#include <QtCore/QVarLengthArray>

#include <algorithm>

#include "ListEncoding.h"
#include "RootCollation.h"
#include "scan/ByteSearch.h"

LineCollator::LineCollator()
    : LineCollator(userCollationLocale())
{ }

LineCollator::LineCollator(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return;
    m_collator.emplace(locale);
    m_collator->setCaseSensitivity(Qt::CaseInsensitive);
    // Languages whose collation orders ASCII letters and digits as the root collation does, with
    // no contraction among them: a difference in those decides without the collator.
    constexpr QLocale::Language RootOrderLanguages[]
        = {QLocale::English, QLocale::German, QLocale::French, QLocale::Italian, QLocale::Portuguese};
    m_asciiLettersAsRoot = std::find(std::begin(RootOrderLanguages), std::end(RootOrderLanguages), locale.language())
        != std::end(RootOrderLanguages);
}

int LineCollator::compare(const QString &a, const QString &b) const
{
    return compareLines(a.toUtf8(), b.toUtf8());
}

namespace {

int asciiLower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

bool isAsciiAlphanumeric(int lowered)
{
    return (lowered >= '0' && lowered <= '9') || (lowered >= 'a' && lowered <= 'z');
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One character of valid UTF-8 at p, which moves past it.
char32_t nextUtf8(const unsigned char *&p)
{
    char32_t c = *p++;
    if (c < 0x80)
        return c;
    const int continuation = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    c &= 0x3F >> continuation;
    for (int i = 0; i < continuation; ++i)
        c = c << 6 | (*p++ & 0x3F);
    return c;
}

// The lines' case-folded code points one at a time, as appendKey() would write them, without
// writing them: the C locale's order of two lines that differ past their ASCII start.
class FoldedReader final
{
public:
    FoldedReader(QByteArrayView line, qsizetype from, bool knownUtf8)
        : m_p(reinterpret_cast<const unsigned char *>(line.data()) + from)
        , m_end(reinterpret_cast<const unsigned char *>(line.data()) + line.size())
        , m_utf8(knownUtf8)
    {
        if (knownUtf8)
            return;
        const auto *firstOther = m_p;
        while (firstOther != m_end && *firstOther < 0x80)
            ++firstOther;
        const auto *const begin = reinterpret_cast<const unsigned char *>(line.data());
        m_utf8 = isValidUtf8(line.sliced(firstOther - begin));
    }
    bool atEnd() const { return m_p == m_end; }
    char32_t next()
    {
        if (*m_p < 0x80)
            return char32_t(asciiLower(*m_p++));
        const char32_t c = m_utf8 ? nextUtf8(m_p) : windows1252Character(*m_p++);
        return foldCase(c);
    }

private:
    const unsigned char *m_p;
    const unsigned char *m_end;
    bool m_utf8;
};

// UTF-8 bytes sort as their code points, so comparing the code points gives the keys' order.
int compareFolded(QByteArrayView a, QByteArrayView b, qsizetype from, bool knownUtf8 = false)
{
    FoldedReader x(a, from, knownUtf8), y(b, from, knownUtf8);
    while (!x.atEnd() && !y.atEnd()) {
        const char32_t cx = x.next(), cy = y.next();
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return int(y.atEnd()) - int(x.atEnd());
}

// A line's text as UTF-16 in a buffer of the caller's: what decodeListText() gives for UTF-8.
constexpr qsizetype StackChars = 256;
QStringView utf16Of(QByteArrayView line, QVarLengthArray<char16_t, StackChars> &buffer)
{
    constexpr char32_t FirstSupplementary = 0x10000;
    buffer.resize(line.size());
    char16_t *out = buffer.data();
    const auto *p = reinterpret_cast<const unsigned char *>(line.data());
    const auto *const end = p + line.size();
    while (p != end) {
        const char32_t c = nextUtf8(p);
        if (c < FirstSupplementary) {
            *out++ = char16_t(c);
        } else {
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
        }
    }
    return QStringView(buffer.data(), out - buffer.data());
}

} // namespace

// Equal bytes are equal characters in UTF-8; ASCII differs by its lowered bytes, and from a
// character of more bytes on the folded code points decide.
int LineCollator::compareFoldedUtf8(QByteArrayView a, QByteArrayView b) const
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0;; ++i) {
        i = firstDifference(a, b, i, common);
        if (i == common)
            return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) {
            while (i > 0 && isContinuation(a[i]))
                --i; // both lines' character starts there: the bytes before are the same
            return compareFolded(a, b, i, true);
        }
        if (asciiLower(x) != asciiLower(y))
            return asciiLower(x) < asciiLower(y) ? -1 : 1;
    }
}

// Most lines differ first in letters whose order the root collation shows plainly; the collator
// decides the rest, given the text without making a string of it.
int LineCollator::compareCollatedUtf8(QByteArrayView a, QByteArrayView b) const
{
    if (a.isEmpty() || b.isEmpty())
        return int(b.isEmpty()) - int(a.isEmpty());
    if (m_asciiLettersAsRoot) {
        if (const std::optional<int> order = rootCollationOrder(a, b))
            return *order;
    }
    QVarLengthArray<char16_t, StackChars> x, y;
    return m_collator->compare(utf16Of(a, x), utf16Of(b, y));
}

int LineCollator::compareLines(QByteArrayView a, QByteArrayView b) const
{
    // ASCII compares as lowered bytes; from the first other byte on, the folded code points decide.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80)
            break;
        const int lowerX = asciiLower(x), lowerY = asciiLower(y);
        if (lowerX != lowerY) {
            if (!m_collator || (m_asciiLettersAsRoot && isAsciiAlphanumeric(lowerX) && isAsciiAlphanumeric(lowerY)))
                return lowerX < lowerY ? -1 : 1;
            break;
        }
    }
    if (!m_collator) {
        if (i == common)
            return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
        return compareFolded(a, b, i);
    }
    if (a.isEmpty() || b.isEmpty())
        return int(b.isEmpty()) - int(a.isEmpty());
    // Lines equal but for the case of ASCII letters are equal to a collator that ignores case; a
    // letter or digit after a shared ASCII start decides as well.
    if (i == common && m_asciiLettersAsRoot) {
        if (a.size() == b.size())
            return 0;
        const QByteArrayView longer = a.size() > b.size() ? a : b;
        const auto after = static_cast<unsigned char>(longer[common]);
        if (after < 0x80 && isAsciiAlphanumeric(asciiLower(after)))
            return a.size() > b.size() ? 1 : -1;
    }
    return m_collator->compare(decodeListText(a), decodeListText(b));
}

namespace {

QStringView utf16(QByteArrayView key)
{
    return QStringView(reinterpret_cast<const char16_t *>(key.data()), key.size() / 2);
}

char *appendUtf8(char *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | c >> 6);
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | c >> 12);
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | c >> 18);
        *out++ = char(0x80 | (c >> 12 & 0x3F));
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// The case-folded UTF-8 of a line, one character at a time and without making text of it.
char *appendFoldedUtf8(char *out, QByteArrayView line)
{
    for (FoldedReader reader(line, 0, false); !reader.atEnd();)
        out = appendUtf8(out, reader.next());
    return out;
}

} // namespace

void LineCollator::appendKey(QByteArray &keys, QByteArrayView line) const
{
    if (m_collator) {
        const QString text = decodeListText(line);
        keys.append(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
        return;
    }
    // Folding changes the length of a few characters' UTF-8, never beyond three bytes a byte.
    const qsizetype start = keys.size();
    keys.resize(start + 3 * line.size());
    char *const end = appendFoldedUtf8(keys.data() + start, line);
    keys.truncate(end - keys.constData());
}

int LineCollator::compareKeys(QByteArrayView a, QByteArrayView b) const
{
    // A collator may rank a line of ignorable characters equal to the empty line.
    if (a.isEmpty() || b.isEmpty())
        return int(b.isEmpty()) - int(a.isEmpty());
    if (m_collator)
        return m_collator->compare(utf16(a), utf16(b));
    return a.compare(b); // UTF-8 bytes sort as their code points
}

QCollatorSortKey LineCollator::sortKey(QByteArrayView key) const
{
    return m_collator->sortKey(utf16(key).toString());
}

QLocale LineCollator::userCollationLocale()
{
    QByteArray name;
    for (const char *variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    // "de_DE.UTF-8@euro" names the locale de_DE; "C.UTF-8" and "POSIX" are the C locale.
    const qsizetype cut = name.indexOf('.');
    if (cut >= 0)
        name.truncate(cut);
    const qsizetype modifier = name.indexOf('@');
    if (modifier >= 0)
        name.truncate(modifier);
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return QLocale::c();
    return QLocale(QString::fromLatin1(name));
}
