// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <vector>

// "Did you mean": the few names of a list closest to a name that is not in it. Names are offered
// one at a time and only the best are kept, so a list of any size can be read once, a piece at a
// time. Closest first: by closeness() to the folded text; then by the edit distance of the whole
// name, so that of two names as close word by word the one spelled most like the text comes
// first ("Vincent Adamz" is closest to "Vincent Adams", not to "Adam Vincent"); then in the order
// of the folded names, and of the lines. A name offered twice is kept once.
class CloseNames final
{
public:
    CloseNames(QStringView text, int count);

    // One name as stored and as folded, in the order of the lines, or of the folded names with
    // equal ones in the order of the lines.
    void offer(QByteArrayView name, QByteArrayView folded);
    QStringList names() const;

private:
    struct Candidate
    {
        qsizetype closeness;
        qsizetype whole;
        QByteArray folded;
        qint64 order;
        QString name;

        bool operator<(const Candidate &other) const;
    };

    bool cannotBeWithin(QByteArrayView folded, qsizetype bound) const;

    QByteArray m_key;
    qsizetype m_allowed;
    std::size_t m_count;
    std::vector<qsizetype> m_keyWords; // the sizes of the folded text's words
    qint64 m_offered = 0;
    std::vector<Candidate> m_best; // closest first
};

// The closest names of the category's list in the current folder, read a piece at a time; none
// when the list is missing. Raises the open error.
QStringList closestNamesInList(ArtistCategory category, QStringView text, int count);
