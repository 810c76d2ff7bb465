// SPDX-License-Identifier: GPL-3.0-or-later
#include "PieceBytes.h"

#include "CheckedLine.h"
#include "scan/ControlBytes.h"

void PieceBytes::fill(QByteArrayView piece)
{
    m_controls.assign(std::size_t(piece.size() / WordBits + 1), 0);
    const bool plainUtf8
        = Scan::controlBytes(reinterpret_cast<const unsigned char *>(piece.data()), piece.size(), m_controls.data());
    // Longer characters, and what is no UTF-8, take the full rules.
    m_utf8 = plainUtf8 || CheckedLine::allUtf8(piece);
}
