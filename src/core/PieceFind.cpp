// SPDX-License-Identifier: GPL-3.0-or-later
#include "PieceFind.h"

#include "NameMatching.h"
#include "scan/AsciiBytes.h"
#include "scan/ByteSearch.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype Word = sizeof(quint64);

bool endsLine(char c)
{
    return c == '\n' || c == '\r';
}

// Where the line that holds byte at starts: after the last CR or LF before it.
qsizetype lineStart(QByteArrayView text, qsizetype at)
{
    while (at > 0 && !endsLine(text[at - 1]))
        --at;
    return at;
}

// Where the line that starts at start ends: its CR or LF, or the text's end.
qsizetype lineEnd(QByteArrayView text, qsizetype start)
{
    while (start < text.size() && !endsLine(text[start]))
        ++start;
    return start;
}

// Where the name of the line from start to end ends: its first semicolon; -1 when it has none,
// and so no name.
qsizetype nameEnd(QByteArrayView text, qsizetype start, qsizetype end)
{
    const void *const semicolon = std::memchr(text.data() + start, ';', std::size_t(end - start));
    return semicolon ? static_cast<const char *>(semicolon) - text.data() : -1;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

// The first byte of 0x80 or more at or after from; the text's size when there is none.
qsizetype nextOtherByte(QByteArrayView text, qsizetype from)
{
    if (from >= text.size())
        return text.size();
    return Scan::firstHighByte(text.data() + from, text.end()) - text.data();
}

} // namespace

PieceFind::PieceFind(QByteArray key)
    : m_key(std::move(key))
{ }

// ASCII capitals made small, every other byte as it is: what folding does to an ASCII name.
void PieceFind::lowerAscii(QByteArrayView text)
{
    if (m_loweredCapacity < text.size() + Word) {
        m_loweredCapacity = text.size() + Word;
        m_lowered = std::make_unique_for_overwrite<char[]>(std::size_t(m_loweredCapacity));
    }
    // A word past the end is read (a piece is followed by a NUL and more) and written, not used.
    Scan::lowerAscii(text.data(), text.size(), m_lowered.get());
}

// The lines whose name holds a byte of 0x80 or more, each name folded in full.
void PieceFind::foldOtherNames(QByteArrayView text)
{
    m_folder.clear();
    m_others.clear();
    for (qsizetype at = nextOtherByte(text, 0); at < text.size();) {
        const qsizetype start = lineStart(text, at);
        const qsizetype end = lineEnd(text, at);
        const qsizetype name = nameEnd(text, start, end);
        if (name > at) {
            m_folder.append(text.sliced(start, name - start));
            m_others.push_back({text.sliced(start, end - start), m_folder.text().size() - 1});
        }
        at = nextOtherByte(text, end);
    }
}

// The key in the text with ASCII made small, at a place that lies in an ASCII name.
void PieceFind::findAsciiNames(QByteArrayView text, std::vector<Hit> &hits) const
{
    const QByteArrayView lowered(m_lowered.get(), text.size());
    for (const char *p = lowered.begin(); (p = findText(p, lowered.end(), m_key)) != nullptr;) {
        const qsizetype at = p - lowered.begin();
        const qsizetype start = lineStart(text, at);
        const qsizetype end = lineEnd(text, at);
        const qsizetype name = nameEnd(text, start, end);
        // A place that runs past the name, or a name of other bytes, which was folded in full.
        if (name >= at + m_key.size() && isAscii(text.sliced(start, name - start)))
            hits.push_back({text.sliced(start, end - start), lowered.sliced(start, name - start), at == start});
        p = lowered.begin() + std::min(lowered.size(), end + 1);
    }
}

void PieceFind::findOtherNames(std::vector<Hit> &hits) const
{
    const QByteArrayView text = m_folder.text();
    if (text.isEmpty())
        return; // no name of other bytes in the piece
    auto named = m_others.begin();
    for (const char *p = text.begin(); (p = findText(p, text.end(), m_key)) != nullptr;) {
        const qsizetype at = p - text.begin();
        named = std::upper_bound(named, m_others.end(), at,
                                 [](qsizetype a, const OtherName &n) { return a < n.foldedEnd; });
        const qsizetype start = named == m_others.begin() ? 0 : std::prev(named)->foldedEnd + 1;
        hits.push_back({named->line, text.sliced(start, named->foldedEnd - start), at == start});
        p = text.begin() + named->foldedEnd + 1;
    }
}

bool PieceFind::find(QByteArrayView piece, std::vector<Hit> &hits)
{
    hits.clear();
    const void *const nul = std::memchr(piece.data(), '\0', std::size_t(piece.size()));
    const QByteArrayView text = nul ? piece.first(static_cast<const char *>(nul) - piece.data()) : piece;
    lowerAscii(text);
    foldOtherNames(text);
    findAsciiNames(text, hits);
    const std::size_t ascii = hits.size();
    findOtherNames(hits);
    // Both runs are in the order of the lines; so is the whole.
    std::inplace_merge(hits.begin(), hits.begin() + qsizetype(ascii), hits.end(),
                       [](const Hit &a, const Hit &b) { return a.line.data() < b.line.data(); });
    return nul != nullptr;
}
