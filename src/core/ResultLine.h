// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <memory>

// One hit: the record's fields as stored, shown as "name birth-death".
class ResultLine final
{
public:
    ResultLine() = default;
    // A line of its own.
    ResultLine(QByteArrayView name, QByteArrayView birth, QByteArrayView death);
    // A line already written as "name birth-death", followed by a NUL, at text: text shares the
    // ownership of the block that holds it, which many lines may share.
    ResultLine(std::shared_ptr<const char[]> text, qsizetype nameSize, qsizetype birthSize, qsizetype deathSize)
        : m_text(std::move(text))
        , m_nameSize(nameSize)
        , m_birthSize(birthSize)
        , m_size(nameSize + birthSize + deathSize + 2)
    { }

    // "name birth-death", followed by a NUL; valid as long as this line.
    QByteArrayView bytes() const { return QByteArrayView(m_text.get(), m_size); }
    // The line as people read it: the stored bytes decoded as a list file's text.
    QString text() const;
    QByteArrayView name() const { return bytes().first(m_nameSize); }
    QByteArrayView birth() const { return bytes().sliced(m_nameSize + 1, m_birthSize); }
    QByteArrayView death() const { return bytes().sliced(m_nameSize + m_birthSize + 2); }

private:
    std::shared_ptr<const char[]> m_text; // a query's hits share blocks: it can return hundreds of thousands
    qsizetype m_nameSize = 0;
    qsizetype m_birthSize = 0;
    qsizetype m_size = 0;
};
// A std::shared_ptr is two pointers, neither pointing into itself: a moved line's bytes are the line.
Q_DECLARE_TYPEINFO(ResultLine, Q_RELOCATABLE_TYPE);

using ResultList = QList<ResultLine>;
using ResultLists = std::array<ResultList, CategoryCount>;
