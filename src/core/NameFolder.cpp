// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameFolder.h"

#include "NameMatching.h"
#include "scan/AsciiBytes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstring>

namespace {

// Code points below this are two bytes or less in UTF-8 and fold one at a time, as
// foldListName() folds them; a name with any other character takes foldListName() whole.
constexpr char32_t LatinEnd = 0x250;
constexpr unsigned char LastLatinLead = 0xC0 | (LatinEnd - 1) >> 6;
constexpr qsizetype MostFoldedBytes = 8; // of one byte of a name, on the quick paths
constexpr qsizetype Word = sizeof(quint64);

struct FoldedCharacter
{
    std::array<char, MostFoldedBytes> bytes{};
    qsizetype size = 0;
    bool fits = true;
};

const std::array<FoldedCharacter, LatinEnd> &latinTable()
{
    static const std::array<FoldedCharacter, LatinEnd> table = [] {
        std::array<FoldedCharacter, LatinEnd> folded;
        for (char32_t c = 0; c < LatinEnd; ++c) {
            const auto unit = char16_t(c);
            const QByteArray utf8 = foldName(QStringView(&unit, 1)).toUtf8();
            FoldedCharacter &entry = folded[c];
            entry.fits = utf8.size() <= MostFoldedBytes;
            entry.size = entry.fits ? utf8.size() : 0;
            std::memcpy(entry.bytes.data(), utf8.constData(), std::size_t(entry.size));
        }
        return folded;
    }();
    return table;
}

} // namespace

void NameFolder::reserve(qsizetype more)
{
    if (m_size + more <= m_capacity)
        return;
    const qsizetype capacity = std::max(2 * m_capacity, m_size + more);
    auto grown = std::make_unique_for_overwrite<char[]>(std::size_t(capacity));
    if (m_size > 0)
        std::memcpy(grown.get(), m_data.get(), std::size_t(m_size));
    m_data = std::move(grown);
    m_capacity = capacity;
}

// ASCII and two-byte UTF-8 characters below LatinEnd, nothing else: such a name is valid UTF-8,
// so foldListName() would decode it as UTF-8 and fold it character by character from its table.
// Writes whole words: there is room for MostFoldedBytes for each byte, and a word more.
bool NameFolder::appendLatin(const unsigned char *p, const unsigned char *end)
{
    const std::array<FoldedCharacter, LatinEnd> &table = latinTable();
    char *out = m_data.get() + m_size;
    while (p < end) {
        if (*p < 0x80) {
            const qsizetype ascii = Scan::lowerAsciiRun(reinterpret_cast<const char *>(p),
                                                        reinterpret_cast<const char *>(end), out);
            out += ascii;
            p += ascii;
            continue;
        }
        if (*p < 0xC2 || *p > LastLatinLead || end - p < 2 || (p[1] & 0xC0) != 0x80)
            return false;
        const FoldedCharacter &folded = table[char32_t(*p & 0x1F) << 6 | (p[1] & 0x3F)];
        if (!folded.fits)
            return false;
        std::memcpy(out, folded.bytes.data(), MostFoldedBytes);
        out += folded.size;
        p += 2;
    }
    m_size = out - m_data.get();
    return true;
}

qsizetype NameFolder::append(QByteArrayView name)
{
    const qsizetype start = m_size;
    const qsizetype room = (name.size() + 1) * MostFoldedBytes + Word;
    if (m_size + room > m_capacity)
        reserve(room);
    const auto *const p = reinterpret_cast<const unsigned char *>(name.data());
    if (!appendLatin(p, p + name.size())) {
        const QByteArray folded = foldListName(name);
        reserve(folded.size() + 1);
        std::memcpy(m_data.get() + start, folded.constData(), std::size_t(folded.size()));
        m_size = start + folded.size();
    }
    m_data[std::size_t(m_size++)] = '\n';
    return m_size - 1 - start;
}

QByteArrayView NameFolder::fold(QByteArrayView name)
{
    clear();
    const qsizetype size = append(name);
    return {m_data.get(), size};
}
