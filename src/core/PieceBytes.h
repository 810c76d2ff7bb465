// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QtGlobal>

#include <vector>

// What a check of a list's lines needs to know of a piece's bytes, found for the whole piece in
// one pass (Scan::controlBytes()): whether it is all UTF-8, and which bytes make a name that holds
// them one with a control character, one bit per byte: a C0 control (CR and LF included, which
// no name holds), DEL, and the first byte of a C1 control in UTF-8 (C2 80 to C2 9F).
class PieceBytes final
{
public:
    // The piece must be followed by a NUL and sixteen more readable bytes, as a ListReader's is.
    void fill(QByteArrayView piece);

    // As CheckedLine::allUtf8() finds it.
    bool utf8() const { return m_utf8; }
    // Whether a control's bit is set from byte from to before byte to of the piece.
    bool anyControl(qsizetype from, qsizetype to) const;

    static constexpr qsizetype WordBits = 64;

private:
    std::vector<quint64> m_controls;
    bool m_utf8 = false;
};

// Inline, as a check asks it for every line.
inline bool PieceBytes::anyControl(qsizetype from, qsizetype to) const
{
    if (from >= to)
        return false;
    const qsizetype first = from / WordBits, last = (to - 1) / WordBits;
    const quint64 head = ~quint64(0) << (from % WordBits);
    const quint64 tail = ~quint64(0) >> (WordBits - 1 - (to - 1) % WordBits);
    if (first == last)
        return (m_controls[std::size_t(first)] & head & tail) != 0;
    if ((m_controls[std::size_t(first)] & head) != 0 || (m_controls[std::size_t(last)] & tail) != 0)
        return true;
    for (qsizetype word = first + 1; word < last; ++word) {
        if (m_controls[std::size_t(word)] != 0)
            return true;
    }
    return false;
}
