// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepeatedNames.h"

#include "ListReader.h"
#include "ListStream.h"
#include "ListText.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int TagShift = 32;
constexpr int DigitBits = 8;
constexpr int BucketShift = 64 - DigitBits;
constexpr std::size_t Digits = std::size_t{1} << DigitBits;

// A hash of a name's length and of three words of it (the first, the middle and the last
// eight bytes), so that it takes no loop whose end the processor would have to guess: two names
// alike in those and in length are told apart later, by their bytes. Mixed as MurmurHash3's
// finaliser mixes; the same bytes always give the same hash. A name in a piece is followed by
// seven readable bytes, so a short one is read as a word too.
quint64 hashOf(QByteArrayView name)
{
    constexpr quint64 First = 0xff51afd7ed558ccd, Second = 0xc4ceb9fe1a85ec53, Third = 0x9e3779b97f4a7c15;
    constexpr qsizetype Word = sizeof(quint64);
    const char *const p = name.data();
    const qsizetype size = name.size();
    quint64 hash = quint64(size) * Third;
    if (size >= Word) {
        hash += qFromUnaligned<quint64>(p) * First;
        hash += (qFromUnaligned<quint64>(p + size / 2 - Word / 2) ^ Third) * Second;
        hash += qFromUnaligned<quint64>(p + size - Word) * Third;
    } else {
        hash += (qFromUnaligned<quint64>(p) & ((quint64(1) << (8 * size)) - 1)) * First;
    }
    hash ^= hash >> 33;
    hash *= Second;
    return hash ^ hash >> 33;
}

// The entries of one share of the names, each a hash's lower half and a line number, in 256
// buckets by the hash's top byte: each small enough for the processor's cache, and filled as the
// lines are read, with 256 places written to at a time.
using Buckets = std::array<std::vector<quint64>, Digits>;

// Appends the line numbers of the entries whose hash another entry shares, through a table of
// each bucket's hashes in turn.
void appendShared(const Buckets &buckets, std::vector<quint32> &lines)
{
    // The index of the entry in its bucket plus one (0 for an empty slot), and whether its line
    // is among the lines already.
    struct Slot
    {
        quint32 tag;
        quint32 entry;
    };
    constexpr quint32 Counted = quint32(1) << 31;
    const auto tableSize = [](std::size_t entries) { return std::bit_ceil(entries + entries / 2 + 1); };
    std::size_t largest = 0;
    for (const std::vector<quint64> &bucket : buckets)
        largest = std::max(largest, bucket.size());
    std::vector<Slot> table(tableSize(largest), Slot{0, 0});
    for (const std::vector<quint64> &bucket : buckets) {
        const std::size_t mask = tableSize(bucket.size()) - 1;
        std::fill_n(table.begin(), mask + 1, Slot{0, 0});
        for (std::size_t i = 0; i < bucket.size(); ++i) {
            const auto tag = quint32(bucket[i] >> TagShift);
            for (std::size_t slot = tag & mask;; slot = (slot + 1) & mask) {
                Slot &s = table[slot];
                if (s.entry == 0) {
                    s = {tag, quint32(i + 1)};
                    break;
                }
                if (s.tag == tag) {
                    if ((s.entry & Counted) == 0)
                        lines.push_back(quint32(bucket[(s.entry & ~Counted) - 1]));
                    s.entry |= Counted;
                    lines.push_back(quint32(bucket[i]));
                    break;
                }
            }
        }
    }
}

} // namespace

RepeatedNames::RepeatedNames(const ListReader &opened, std::size_t passBytes)
{
    const std::size_t size = opened.sizeWhenOpened();
    const std::size_t passes = std::max<std::size_t>(1, (size + passBytes - 1) / passBytes);
    Buckets buckets;
    for (std::vector<quint64> &bucket : buckets)
        bucket.reserve(size / passes / std::size_t(TypicalLineLength) / Digits + 1);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (std::vector<quint64> &bucket : buckets)
            bucket.clear();
        ListReader reader;
        reader.openSame(opened, 0);
        qint64 line = 0;
        for (QByteArrayView piece; reader.next(piece);) {
            const bool cut = forEachLineAndName(piece, [&](QByteArrayView, QByteArrayView name) {
                if (!name.isEmpty()) {
                    const quint64 hash = hashOf(name);
                    const quint64 entry = hash << TagShift | quint32(line);
                    if (((hash >> TagShift) * passes) >> TagShift == pass) // no division a line
                        buckets[entry >> BucketShift].push_back(entry);
                }
                ++line;
            });
            if (cut)
                break; // a NUL ends the list
        }
        appendShared(buckets, m_lines);
    }
    std::sort(m_lines.begin(), m_lines.end());
    m_lines.erase(std::unique(m_lines.begin(), m_lines.end()), m_lines.end());
}
