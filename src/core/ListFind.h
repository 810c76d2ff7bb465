// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ArtistSearch.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QStringView>

#include <memory>
#include <vector>

// ArtistSearch::find() for one search of the six lists, as the command line makes it: each list
// is read a piece at a time and only the hits are kept, so memory grows with the answer, not with
// the lists. The hits come in the index's order: names that begin with the text first, each group
// in the order of the folded names, equal ones in the order of the lists and their lines.
class ListFind final
{
public:
    struct Hit
    {
        ArtistCategory category;
        QByteArrayView line; // the record line as stored, valid while the ListFind lives
        bool prefix; // the name begins with the text
    };

    // The records of the current folder's lists whose name contains the text, letter case and
    // accents ignored. A missing list counts as empty; one that cannot be read is left out and
    // named in failures(). Two lists are read at a time.
    explicit ListFind(QStringView text);
    ~ListFind();
    ListFind(const ListFind &) = delete;
    ListFind &operator=(const ListFind &) = delete;

    qsizetype size() const;
    Hit at(qsizetype index) const;
    const std::vector<ListReadFailure> &failures() const { return m_failures; }

private:
    struct Found;
    struct ListHits;

    std::vector<std::unique_ptr<ListHits>> m_lists;
    std::vector<Found> m_order;
    std::vector<ListReadFailure> m_failures;
};
