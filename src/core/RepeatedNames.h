// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>
#include <vector>

class ListReader;

// Which lines of a list may hold a name that another line holds too, found without keeping the
// names: each line's name is hashed, and only the lines whose hash another line shares are kept.
// Every line of a name that occurs twice is among them; so are a few others whose hash is the
// same by chance, which a check then tells apart by their bytes.
//
// Memory: eight bytes per line for half its hash and its number, for the lines of at most
// PassBytes of the list at a time, and a table for a 256th of them: a bigger list is read once
// for each such share of the names (by their hash), so the memory stays near 8 bytes per line of
// PassBytes of list (some 22 MB for lines of 24 bytes) however long the list is.
class RepeatedNames final
{
public:
    static constexpr std::size_t PassBytes = std::size_t{64} << 20;

    // Reads the list the reader has open, from its start, once for every passBytes of its size;
    // the reader itself is not read.
    explicit RepeatedNames(const ListReader &reader, std::size_t passBytes = PassBytes);

    // Whether the line (counted from 0) is among those kept. Lines must be asked in order.
    bool mayRepeat(qint64 line);

private:
    // Line numbers modulo 2^32: past four thousand million lines, two lines share a number and
    // both are kept, which costs a comparison and never misses a name.
    std::vector<quint32> m_lines; // sorted
    std::size_t m_next = 0;
};

// Inline, as a check asks it for every line.
inline bool RepeatedNames::mayRepeat(qint64 line)
{
    const auto number = quint32(line);
    if (number == 0)
        m_next = 0; // the numbers start again
    while (m_next < m_lines.size() && m_lines[m_next] < number)
        ++m_next;
    return m_next < m_lines.size() && m_lines[m_next] == number;
}
