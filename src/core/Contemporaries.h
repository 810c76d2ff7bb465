// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "FileBuffer.h"
#include "RecordFormat.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <utility>

// The query at the heart of the program: a span of years in, six lists of artists out.
// A selector or the year box gives the span; every run reads the six list files afresh and
// appends its hits, in file order, to result lists that the caller owns and clears.

struct YearSpan
{
    qint32 fromYear = 0;
    qint32 toYear = 0;
};

// One hit: the record's fields as stored, shown as "name birth-death".
class ResultLine final
{
public:
    ResultLine() = default;
    ResultLine(QByteArrayView name, QByteArrayView birth, QByteArrayView death);
    // A line already written as "name birth-death" into a block that many hits share.
    ResultLine(QByteArray &&text, qsizetype nameSize, qsizetype birthSize)
        : m_text(std::move(text))
        , m_nameSize(nameSize)
        , m_birthSize(birthSize)
    { }

    const QByteArray &bytes() const { return m_text; }
    // The line as people read it: the stored bytes decoded as a list file's text.
    QString text() const;
    QByteArrayView name() const { return QByteArrayView(m_text).first(m_nameSize); }
    QByteArrayView birth() const { return QByteArrayView(m_text).sliced(m_nameSize + 1, m_birthSize); }
    QByteArrayView death() const { return QByteArrayView(m_text).sliced(m_nameSize + m_birthSize + 2); }

private:
    QByteArray m_text; // a query's hits share blocks: it can return hundreds of thousands
    qsizetype m_nameSize = 0;
    qsizetype m_birthSize = 0;
};
Q_DECLARE_TYPEINFO(ResultLine, Q_RELOCATABLE_TYPE);

using ResultList = QList<ResultLine>;
using ResultLists = std::array<ResultList, CategoryCount>;

// The inclusion test from the death year, where that decides for most lines: the birth year is
// asked for only when needed. Both bounds inclusive.
template <typename Birth>
inline bool spanMatchesDeath(bool photographers, YearSpan span, qint32 death, Birth &&birth)
{
    if (photographers)
        return death >= span.fromYear && birth() <= span.toYear;
    if (span.fromYear <= death && death <= span.toYear)
        return true;
    return span.toYear <= death && birth() <= span.toYear;
}

// Whether a lifetime meets the span under the category's inclusion test.
inline bool SpanMatchesLifetime(ArtistCategory category, YearSpan span, qint32 birth, qint32 death)
{
    return spanMatchesDeath(category == ArtistCategory::Photographers, span, death, [birth] { return birth; });
}

// Runs queries against the list files of the current folder. It keeps only the memory it reads
// the files into, from one query to the next: faulting in megabytes of fresh memory for every
// query would cost more than reading the files. The window and the command line hold one each.
class ContemporariesQuery final
{
public:
    // The lifetime of the last record of that name; an unknown name gives the span 0 to 0.
    // Raises the open error when the file cannot be read.
    YearSpan artistSpan(ArtistCategory category, QByteArrayView name);
    // Appends the hits of the category's list file.
    void fill(ArtistCategory category, YearSpan span, ResultList &results);
    // fill() for every category in order. A failure leaves the categories before it filled.
    void fillAll(YearSpan span, ResultLists &results);

private:
    ResultLine hit(const RecordFields &fields);

    FileBuffer m_buffer;
    QByteArray m_hits; // the block the hits are written into, shared with the result lines
    char *m_hitsBase = nullptr; // written through while lines share the block, which never detaches it
    qsizetype m_hitsUsed = 0;
};

// The queries as single calls, each with a query of its own.
void FillListBox(ArtistCategory category, YearSpan span, ResultList &results);
void ShowContemporaries(YearSpan span, ResultLists &results);
void ShowForArtist(ArtistCategory category, QByteArrayView name, ResultLists &results);
