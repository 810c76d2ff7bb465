// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileBuffer.h"

#include <QtCore/QByteArrayList>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <iterator>
#include <vector>

// The name field of every line of one list file, in file order, kept as the file's bytes: a
// selector of 100,000 names costs little more than the file.
class NameList final
{
public:
    NameList() = default;
    // Reads the file; raises the open error when it cannot be read.
    explicit NameList(const QString &fileName);
    // Entries that come from the program, not from a file.
    static NameList fromNames(const QByteArrayList &names);

    qsizetype size() const { return qsizetype(m_lineStarts.size()); }
    bool isEmpty() const { return m_lineStarts.empty(); }
    // The text before the line's first semicolon; empty when the line has none.
    QByteArrayView operator[](qsizetype i) const;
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
    void indexLines();

    FileBuffer m_bytes;
    std::vector<quint32> m_lineStarts; // four bytes a name, not a view's sixteen
};
