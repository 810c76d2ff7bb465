// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>

#include <memory>

// foldListName() for a scan that folds every name of a list: the same bytes, written into a
// buffer that is kept from one name to the next, so that the usual name (ASCII, or Latin letters
// in UTF-8) costs no allocation. Any other name takes foldListName() itself. The buffer can hold
// the names of a whole piece of a list, each followed by a line feed, to be searched at once.
class NameFolder final
{
public:
    // Each name given must be followed by seven readable bytes, as a name in a ListReader's piece
    // is: the name is read a word at a time.

    // The folded name alone, valid until the next call.
    QByteArrayView fold(QByteArrayView name);

    // Appends the folded name and a line feed to the names held; returns the folded name's size.
    qsizetype append(QByteArrayView name);
    // The names appended since the last clear(), each followed by a line feed.
    QByteArrayView text() const { return {m_data.get(), m_size}; }
    void clear() { m_size = 0; }

private:
    void reserve(qsizetype more);
    bool appendLatin(const unsigned char *p, const unsigned char *end);

    std::unique_ptr<char[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
