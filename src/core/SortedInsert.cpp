// SPDX-License-Identifier: GPL-3.0-or-later
#include "SortedInsert.h"

#include "HugePages.h"
#include "LineCollator.h"
#include "ListFile.h"
#include "ListFileError.h"
#include "ListFileWriter.h"
#include "ListText.h"
#include "VelmoraConst.h"

#include <algorithm>
#include <optional>

namespace {

struct SortedLine
{
    QByteArrayView bytes;
    QByteArrayView key; // the collator's key
    quint64 head = 0; // a byte key's first eight bytes, big-endian: most comparisons end there
};

QByteArrayView bytesOf(const SortedLine &line)
{
    return line.bytes;
}

QByteArrayView bytesOf(QByteArrayView line)
{
    return line;
}

quint64 headOf(QByteArrayView key)
{
    constexpr qsizetype HeadBytes = 8;
    quint64 head = 0;
    for (qsizetype i = 0; i < HeadBytes; ++i)
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0);
    return head;
}

// The order of the keys: byte keys by their heads first; equal heads fall back to the whole
// keys, so the zero padding of a short key never decides.
auto keyOrder(const LineCollator &collator)
{
    const bool byHead = !collator.hasSortKeys();
    return [&collator, byHead](const SortedLine &a, const SortedLine &b) {
        if (byHead && a.head != b.head)
            return a.head < b.head;
        return collator.compareKeys(a.key, b.key) < 0;
    };
}

// The keys of many lines in one allocation: tens of thousands of small strings would cost more
// than the sort.
class LineKeys final
{
public:
    LineKeys(const std::vector<QByteArrayView> &lines, const LineCollator &collator)
    {
        std::vector<qsizetype> ends;
        ends.reserve(lines.size());
        qsizetype total = 0, longest = 0;
        for (const QByteArrayView line : lines) {
            total += line.size();
            longest = qMax(longest, line.size());
        }
        // Keys are about as long as their lines; room for a few longer ones saves a copy of them all.
        m_keys.reserve((collator.hasSortKeys() ? 2 * total : total) + total / 8 + 3 * longest);
        adviseHugePages(m_keys.data(), std::size_t(m_keys.capacity()));
        for (const QByteArrayView line : lines) {
            collator.appendKey(m_keys, line);
            ends.push_back(m_keys.size());
        }
        m_lines.reserve(ends.size());
        qsizetype start = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QByteArrayView key(m_keys.constData() + start, ends[i] - start);
            m_lines.push_back({lines[i], key, headOf(key)});
            start = ends[i];
        }
    }

    std::vector<SortedLine> &lines() { return m_lines; }

private:
    QByteArray m_keys;
    std::vector<SortedLine> m_lines;
};

void sortLines(std::vector<SortedLine> &lines, const LineCollator &collator)
{
    const auto less = keyOrder(collator);
    if (std::is_sorted(lines.begin(), lines.end(), less))
        return;
    if (!collator.hasSortKeys()) {
        std::sort(lines.begin(), lines.end(), less);
        return;
    }
    // A collator's compare() is slow; its keys compare as bytes.
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(collator.sortKey(lines[i].key), i);
    std::sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        if (const int order = a.first.compare(b.first); order != 0)
            return order < 0;
        // A line of ignorable characters has the empty line's key; the empty line goes first.
        return lines[a.second].key.isEmpty() && !lines[b.second].key.isEmpty();
    });
    std::vector<SortedLine> sorted;
    sorted.reserve(lines.size());
    for (const auto &key : keys)
        sorted.push_back(lines[key.second]);
    lines = std::move(sorted);
}

// The window's insert: one line into a file in order, which needs no keys at all.
std::optional<QByteArray> insertOneIntoSorted(const std::vector<QByteArrayView> &lines, QByteArrayView line,
                                              const LineCollator &collator, InsertCount &count)
{
    const auto lineLess = [&](QByteArrayView a, QByteArrayView b) { return collator.compareLines(a, b) < 0; };
    if (!std::is_sorted(lines.begin(), lines.end(), lineLess))
        return std::nullopt;
    const auto place = std::upper_bound(lines.begin(), lines.end(), line, lineLess);
    const bool equalBefore = place != lines.begin() && collator.compareLines(*(place - 1), line) == 0;
    const QByteArrayView *const first = lines.data();
    const QByteArrayView *const at = first + (place - lines.begin());
    const QByteArrayView *const added = &line;
    count.added = equalBefore ? 0 : 1;
    count.alreadyThere = equalBefore ? 1 : 0;
    return joinListLines(
        {LineRange(first, at), LineRange(added, equalBefore ? added : added + 1), LineRange(at, first + lines.size())});
}

// Each new line goes before the first greater line, unless the line before that compares equal.
// less(addition, line) orders a new line against a line of the list; same(a, b) tells equal lines,
// each given as the list's line or as a new one.
template <typename Line, typename Less, typename Same>
std::vector<QByteArrayView> mergeLines(const std::vector<Line> &lines, const std::vector<SortedLine> &additions,
                                       Less &&less, Same &&same, InsertCount &count)
{
    std::vector<QByteArrayView> merged;
    merged.reserve(lines.size() + additions.size());
    // A few new lines find their places by binary search; many are merged in one pass.
    constexpr std::size_t BinarySearchRatio = 64;
    const bool many = additions.size() > lines.size() / BinarySearchRatio;
    const Line *lastLine = nullptr;
    const SortedLine *lastAddition = nullptr;
    auto next = lines.cbegin();
    for (const SortedLine &addition : additions) {
        auto place = next;
        if (many) {
            while (place != lines.cend() && !less(addition, *place))
                ++place;
        } else {
            place = std::upper_bound(next, lines.cend(), addition, less);
        }
        for (; next != place; ++next) {
            merged.push_back(bytesOf(*next));
            lastLine = &*next;
            lastAddition = nullptr;
        }
        if (lastAddition ? same(*lastAddition, addition) : lastLine && same(*lastLine, addition)) {
            ++count.alreadyThere;
        } else {
            merged.push_back(addition.bytes);
            lastAddition = &addition;
            ++count.added;
        }
    }
    for (; next != lines.cend(); ++next)
        merged.push_back(bytesOf(*next));
    return merged;
}

QByteArray mergeSorted(const std::vector<QByteArrayView> &currentLines, const std::vector<QByteArrayView> &newLines,
                       const LineCollator &collator, InsertCount &count)
{
    LineKeys additionKeys(newLines, collator);
    std::vector<SortedLine> &additions = additionKeys.lines();
    const auto less = keyOrder(collator);
    std::stable_sort(additions.begin(), additions.end(), less);

    // A list in order, as the program keeps it, needs no keys of its own: its lines are compared
    // as they are.
    const auto lineLess = [&](QByteArrayView a, QByteArrayView b) { return collator.compareLines(a, b) < 0; };
    if (std::is_sorted(currentLines.begin(), currentLines.end(), lineLess)) {
        return joinListLines(mergeLines(
            currentLines, additions,
            [&](const SortedLine &addition, QByteArrayView line) { return lineLess(addition.bytes, line); },
            [&](const auto &a, const SortedLine &b) { return collator.compareLines(bytesOf(a), b.bytes) == 0; },
            count));
    }
    LineKeys currentKeys(currentLines, collator);
    std::vector<SortedLine> &lines = currentKeys.lines();
    sortLines(lines, collator);
    return joinListLines(mergeLines(
        lines, additions, less,
        [&](const SortedLine &a, const SortedLine &b) { return collator.compareKeys(a.key, b.key) == 0; }, count));
}

} // namespace

InsertCount insertLines(const QString &fileName, const std::vector<QByteArrayView> &newLines,
                        const LineCollator &collator)
{
    EnsureListFile(fileName);
    const ListFileWriter writer(fileName);
    const ListText current = readListText(fileName);
    if (current.cutAtNul())
        throw ListFileError(VelmoraConst::message(VelmoraConst::FileHoldsNul).arg(fullPath(fileName)));

    InsertCount count;
    std::optional<QByteArray> text;
    if (newLines.size() == 1)
        text = insertOneIntoSorted(current.lines(), newLines.front(), collator, count);
    if (!text)
        text = mergeSorted(current.lines(), newLines, collator, count);
    writer.replace(*text);
    count.change = {fileName, current.bytes(), std::move(*text)};
    return count;
}
