// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HugePages.h"

#include <QtCore/QByteArrayList>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <iterator>
#include <utility>

// The name field of every line of one list file, in file order. Only the names are kept, one
// after the other, with where each ends: a selector of a million names costs less than its file.
class NameList final
{
public:
    NameList() = default;
    // A list moved from is empty.
    NameList(NameList &&other) noexcept { *this = std::move(other); }
    NameList &operator=(NameList &&other) noexcept
    {
        if (this != &other) {
            m_names = std::move(other.m_names);
            m_ends = std::move(other.m_ends);
            m_count = std::exchange(other.m_count, 0);
            m_longest = std::exchange(other.m_longest, 0);
            m_grouped = std::exchange(other.m_grouped, false);
        }
        return *this;
    }
    // Reads the file; raises the open error when it cannot be read.
    explicit NameList(const QString &fileName);
    // Entries that come from the program, not from a file.
    static NameList fromNames(const QByteArrayList &names);

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // The text before the line's first semicolon; empty when the line has none.
    QByteArrayView operator[](qsizetype i) const
    {
        quint32 start, end;
        if (m_grouped) {
            const EndGroup &group = reinterpret_cast<const EndGroup *>(m_ends.data())[i / GroupSize];
            const qsizetype k = i % GroupSize;
            start = group.start + (k == 0 ? 0 : group.ends[k - 1]);
            end = group.start + group.ends[k];
        } else {
            const auto *const ends = reinterpret_cast<const quint32 *>(m_ends.data());
            start = i == 0 ? 0 : ends[i - 1];
            end = ends[i];
        }
        return {m_names.data() + start, qsizetype(end - start)};
    }
    // The size of the longest name, so that a caller need not measure every one.
    qsizetype longestName() const { return m_longest; }
    QByteArrayList toList() const;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QByteArrayView;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QByteArrayView;
        const_iterator(const NameList *list, qsizetype i)
            : m_list(list)
            , m_i(i)
        { }
        QByteArrayView operator*() const { return (*m_list)[m_i]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_i;
            return old;
        }
        bool operator==(const const_iterator &other) const { return m_i == other.m_i; }

    private:
        const NameList *m_list;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend class NameCutter;

    // Where the names of a group end, from where the group starts: a little over two bytes a
    // name where four would do, for lists whose names are all shorter than MaxGroupedName.
    static constexpr qsizetype GroupSize = 16;
    static constexpr qsizetype MaxGroupedName = 4095; // a group's names span less than 64 KiB
    struct EndGroup
    {
        quint32 start;
        quint16 ends[GroupSize];
    };

    PageMemory m_names;
    // Where each name ends in m_names: an EndGroup for every GroupSize names when m_grouped,
    // else a quint32 for each.
    PageMemory m_ends;
    qsizetype m_count = 0;
    qsizetype m_longest = 0;
    bool m_grouped = false;
};
