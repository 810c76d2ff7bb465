// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameList.h"

#include "ListReader.h"
#include "RecordScanner.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

using namespace Scan;

namespace {

// A name this short is copied with one fixed-size copy, past its end into the slack of the
// piece it comes from and of the names.
constexpr std::size_t ShortName = BlockSize;
constexpr std::size_t NameSlack = 64;
static_assert(ShortName <= ListReader::Slack && ShortName <= NameSlack);
// A first guess at the number of lines, grown when wrong.
constexpr std::size_t ShortestTypicalLine = 16;

} // namespace

// Cuts the names out of a list's lines, found as forEachLine finds them: a name is the text
// before its line's first semicolon, empty when it has none.
class NameCutter final
{
public:
    NameCutter(NameList &list, std::size_t expectedSize)
        : m_list(list)
    {
        list.m_names.reserve(expectedSize + NameSlack);
        list.m_ends.reserve((expectedSize / ShortestTypicalLine + 1) * sizeof(quint32));
    }
    // Adds the names of a piece of whole lines, which must be followed by ShortName readable
    // bytes. Returns true when a NUL ended the text.
    bool add(QByteArrayView lines);
    void finish();

private:
    // Packs the ends into groups where the names allow; returns the bytes they then take.
    std::size_t groupEnds();

    NameList &m_list;
    std::size_t m_used = 0; // name bytes written
};

bool NameCutter::add(QByteArrayView lines)
{
    const auto size = std::size_t(lines.size());
    m_list.m_names.reserve(m_used + size + NameSlack);
    m_list.m_ends.reserve((std::size_t(m_list.m_count) + size + 1) * sizeof(quint32));
    // Locals, as the compiler cannot tell the names' bytes from the members.
    char *const names = m_list.m_names.data();
    auto *const ends = reinterpret_cast<quint32 *>(m_list.m_ends.data());
    std::size_t used = m_used, longest = std::size_t(m_list.m_longest);
    qsizetype count = m_list.m_count;
    const char *const base = lines.data();
    const bool cut = forEachLineSpan(lines, [&](const LineSpan &line) {
        // The name alone: the line's first semicolon, from the masks while the line is short.
        const std::size_t length = line.end - line.start;
        std::size_t name = 0;
        if (length < ShortLine) {
            name = line.semicolons == 0 ? 0 : std::size_t(std::countr_zero(line.semicolons));
        } else if (const void *semicolon = std::memchr(base + line.start, ';', length)) {
            name = std::size_t(static_cast<const char *>(semicolon) - (base + line.start));
        }
        std::memcpy(names + used, base + line.start, std::max(name, ShortName));
        used += name;
        ends[count++] = quint32(used);
        longest = std::max(longest, name);
    });
    m_used = used;
    m_list.m_longest = qsizetype(longest);
    m_list.m_count = count;
    return cut;
}

void NameCutter::finish()
{
    m_list.m_names.shrinkTo(m_used);
    m_list.m_ends.shrinkTo(groupEnds());
}

std::size_t NameCutter::groupEnds()
{
    const auto count = std::size_t(m_list.m_count);
    if (m_list.m_longest > NameList::MaxGroupedName)
        return count * sizeof(quint32);
    // In place: a group is written over the ends it was made from and those before them.
    constexpr auto GroupSize = std::size_t(NameList::GroupSize);
    static_assert(sizeof(NameList::EndGroup) <= GroupSize * sizeof(quint32));
    char *const data = m_list.m_ends.data();
    quint32 previous = 0;
    std::size_t groups = 0;
    for (std::size_t first = 0; first < count; first += GroupSize, ++groups) {
        quint32 ends[GroupSize] = {};
        std::memcpy(ends, data + first * sizeof(quint32), std::min(GroupSize, count - first) * sizeof(quint32));
        NameList::EndGroup group{previous, {}};
        for (std::size_t k = 0; k < GroupSize && first + k < count; ++k)
            group.ends[k] = quint16(ends[k] - previous);
        previous = ends[std::min(GroupSize, count - first) - 1];
        std::memcpy(data + groups * sizeof group, &group, sizeof group);
    }
    m_list.m_grouped = true;
    return groups * sizeof(NameList::EndGroup);
}

NameList::NameList(const QString &fileName)
{
    // The name ends are 32-bit offsets: a larger list is refused before it is read.
    constexpr std::size_t MaxSize = std::numeric_limits<quint32>::max() - 1;
    ListReader reader;
    reader.open(fileName, MaxSize);
    NameCutter cutter(*this, reader.sizeWhenOpened());
    for (QByteArrayView lines; reader.next(lines);) {
        if (cutter.add(lines))
            break; // a NUL ends the list
    }
    cutter.finish();
}

NameList NameList::fromNames(const QByteArrayList &names)
{
    QByteArray text;
    for (const QByteArray &name : names)
        text += name + ";\n";
    const qsizetype size = text.size();
    text.append(qsizetype(ShortName), '\0');
    NameList list;
    NameCutter cutter(list, std::size_t(size));
    cutter.add(QByteArrayView(text).first(size));
    cutter.finish();
    return list;
}

QByteArrayList NameList::toList() const
{
    QByteArrayList list;
    list.reserve(size());
    for (const QByteArrayView name : *this)
        list.append(name.toByteArray());
    return list;
}
