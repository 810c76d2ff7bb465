// SPDX-License-Identifier: GPL-3.0-or-later
#include "RootCollation.h"

#include "scan/ByteSearch.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The printable ASCII characters (and the blanks a line may hold) in the root collation's order,
// each of a primary weight of its own once case is ignored. Other control characters are ignorable.
constexpr char RootOrder[] = "\t\v\f _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int AsciiCount = 0x80;
constexpr quint8 NoRank = 0;

constexpr std::array<quint8, AsciiCount> asciiRanks()
{
    std::array<quint8, AsciiCount> ranks{};
    for (std::size_t i = 0; i + 1 < sizeof(RootOrder); ++i)
        ranks[static_cast<unsigned char>(RootOrder[i])] = quint8(i + 1);
    for (std::size_t c = 'A'; c <= 'Z'; ++c)
        ranks[c] = ranks[c - 'A' + 'a'];
    return ranks;
}

constexpr std::array<quint8, AsciiCount> AsciiRanks = asciiRanks();

// Characters of two UTF-8 bytes from U+00C0 to U+027F: the Latin letters.
constexpr unsigned char FirstLatinLead = 0xC3, LastLatinLead = 0xC9;
constexpr char32_t FirstLatin = 0xC0, EndLatin = 0x280;
constexpr char32_t FirstCombiningMark = 0x300, EndCombiningMark = 0x370;

// Letters with a stroke that the root collation sorts as their base letter with an accent.
constexpr std::pair<char32_t, char> StrokedLetters[]
    = {{u'\u00D0', 'd'}, {u'\u00D8', 'o'}, {u'\u00F0', 'd'}, {u'\u00F8', 'o'}, {u'\u0110', 'd'},
       {u'\u0111', 'd'}, {u'\u0126', 'h'}, {u'\u0127', 'h'}, {u'\u0141', 'l'}, {u'\u0142', 'l'}};

// A Latin letter that is canonically a base letter with accents has the base's primary weight;
// the accents weigh at the secondary level only. Other letters (such as æ, ß) have none here.
using LatinRankTable = std::array<quint8, EndLatin - FirstLatin>;

LatinRankTable makeLatinRanks()
{
    LatinRankTable ranks{};
    for (const auto &[letter, base] : StrokedLetters)
        ranks[letter - FirstLatin] = AsciiRanks[static_cast<unsigned char>(base)];
    for (char32_t c = FirstLatin; c < EndLatin; ++c) {
        if (QChar::decompositionTag(c) != QChar::Canonical)
            continue;
        const QString parts = QChar::decomposition(c);
        if (parts.isEmpty())
            continue;
        const char32_t base = parts.front().unicode();
        const bool accentsOnly = std::all_of(parts.begin() + 1, parts.end(), [](QChar mark) {
            return mark.unicode() >= FirstCombiningMark && mark.unicode() < EndCombiningMark;
        });
        if (!accentsOnly)
            continue;
        if (base < AsciiCount && QChar::isLetter(base))
            ranks[c - FirstLatin] = AsciiRanks[base];
        else if (base >= FirstLatin && base < c)
            ranks[c - FirstLatin] = ranks[base - FirstLatin]; // a letter with accents, with one more
    }
    return ranks;
}

// Made at first use, not when a program starts that may never compare a line.
const LatinRankTable &latinRanks()
{
    static const LatinRankTable ranks = makeLatinRanks();
    return ranks;
}

// The Latin letter of two bytes at p, or 0 for any other character.
char32_t latinLetterAt(const unsigned char *p)
{
    if (*p < FirstLatinLead || *p > LastLatinLead)
        return 0;
    return char32_t(*p & 0x1F) << 6 | (p[1] & 0x3F);
}

// Whether the character before i joins no following character in a contraction: ASCII, or a
// Latin letter of two bytes.
bool followsPlainCharacter(QByteArrayView line, qsizetype i)
{
    const auto last = static_cast<unsigned char>(i > 0 ? line[i - 1] : 0);
    if (last < AsciiCount)
        return true;
    const auto lead = static_cast<unsigned char>(i >= 2 ? line[i - 2] : 0);
    return isContinuation(last) && lead >= FirstLatinLead && lead <= LastLatinLead;
}

// Primary weights one character at a time from the lines' shared start on: the first that
// differ decide, and a line that ends first goes first. Lines of the same letters are equal when
// they differ in case only; accents make the collator decide.
std::optional<int> comparePrimaries(QByteArrayView a, QByteArrayView b, qsizetype from)
{
    const auto *x = reinterpret_cast<const unsigned char *>(a.data()) + from;
    const auto *y = reinterpret_cast<const unsigned char *>(b.data()) + from;
    const auto *const endX = reinterpret_cast<const unsigned char *>(a.data()) + a.size();
    const auto *const endY = reinterpret_cast<const unsigned char *>(b.data()) + b.size();
    const LatinRankTable &latin = latinRanks();
    bool accents = false;
    while (x != endX && y != endY) {
        quint8 rankX = NoRank, rankY = NoRank;
        if (*x < AsciiCount && *y < AsciiCount) {
            rankX = AsciiRanks[*x++];
            rankY = AsciiRanks[*y++];
        } else {
            const char32_t letterX = *x < AsciiCount ? *x : latinLetterAt(x);
            const char32_t letterY = *y < AsciiCount ? *y : latinLetterAt(y);
            if (letterX == 0 || letterY == 0)
                return std::nullopt;
            rankX = letterX < AsciiCount ? AsciiRanks[letterX] : latin[letterX - FirstLatin];
            rankY = letterY < AsciiCount ? AsciiRanks[letterY] : latin[letterY - FirstLatin];
            accents = accents || foldCase(letterX) != foldCase(letterY);
            x += letterX < AsciiCount ? 1 : 2;
            y += letterY < AsciiCount ? 1 : 2;
        }
        if (rankX == NoRank || rankY == NoRank)
            return std::nullopt;
        if (rankX != rankY)
            return rankX < rankY ? -1 : 1;
    }
    if (x == endX && y == endY)
        return accents ? std::nullopt : std::optional<int>(0);
    const unsigned char *const rest = x == endX ? y : x;
    const char32_t next = *rest < AsciiCount ? *rest : latinLetterAt(rest);
    const quint8 rank = next == 0 ? NoRank : next < AsciiCount ? AsciiRanks[next] : latin[next - FirstLatin];
    if (rank == NoRank)
        return std::nullopt;
    return x == endX ? -1 : 1;
}

// The code points of one and two UTF-8 bytes, whose case folding stays among them.
constexpr char32_t EndTwoBytes = 0x800;

std::array<char16_t, EndTwoBytes> makeFoldTable()
{
    std::array<char16_t, EndTwoBytes> folded{};
    for (char32_t c = 0; c < EndTwoBytes; ++c)
        folded[c] = char16_t(QChar::toCaseFolded(c));
    return folded;
}

} // namespace

char32_t foldCase(char32_t c)
{
    static const std::array<char16_t, EndTwoBytes> table = makeFoldTable(); // at first use
    return c < EndTwoBytes ? table[c] : QChar::toCaseFolded(c);
}

std::optional<int> rootCollationOrder(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = firstDifference(a, b, 0, common);
    if (i == common && a.size() == b.size())
        return 0;
    while (i < common && i > 0 && isContinuation(static_cast<unsigned char>(a[i])))
        --i; // both lines' character starts there: the bytes before are the same
    if (!followsPlainCharacter(a, i))
        return std::nullopt;
    return comparePrimaries(a, b, i);
}
