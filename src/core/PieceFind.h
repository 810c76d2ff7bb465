// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NameFolder.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <memory>
#include <vector>

// The lines of one piece of a list whose name, folded as the search index folds it, contains a
// folded text: what a search of a whole list does with each piece a ListReader hands it.
// Lines are not cut one by one: an ASCII name folds to its bytes in small letters, so the text is
// searched for in a copy of the whole piece with ASCII made small, and only the lines where it is
// found are looked at. Only the names with other bytes are folded one by one.
class PieceFind final
{
public:
    struct Hit
    {
        QByteArrayView line; // as forEachLine() gives it
        QByteArrayView folded; // the folded name
        bool prefix; // the folded name begins with the text
    };

    // The folded text: not empty, and without a line feed.
    explicit PieceFind(QByteArray key);

    // Puts the hits of a piece into hits, in the order of its lines; they are valid until the
    // next call. The piece must be followed by a NUL, as a ListReader's is. Returns true when a
    // NUL in the piece ended the list.
    bool find(QByteArrayView piece, std::vector<Hit> &hits);

private:
    struct OtherName
    {
        QByteArrayView line;
        qsizetype foldedEnd; // where its line feed is in the folder's text
    };

    void lowerAscii(QByteArrayView text);
    void foldOtherNames(QByteArrayView text);
    void findAsciiNames(QByteArrayView text, std::vector<Hit> &hits) const;
    void findOtherNames(std::vector<Hit> &hits) const;

    QByteArray m_key;
    std::unique_ptr<char[]> m_lowered;
    qsizetype m_loweredCapacity = 0;
    NameFolder m_folder;
    std::vector<OtherName> m_others;
};
