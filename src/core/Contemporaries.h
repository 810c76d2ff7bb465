// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListFileError.h"
#include "ListReader.h"
#include "RecordFormat.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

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

// The inclusion test, both bounds inclusive: a photographer meets a span that the lifetime
// overlaps; any other artist one that holds the death year, or whose last year the lifetime
// holds. Both years are known, so it needs no branch.
inline bool spanMatches(bool photographers, YearSpan span, qint32 birth, qint32 death)
{
    const bool bornBy = birth <= span.toYear;
    if (photographers)
        return (death >= span.fromYear) & bornBy;
    return ((span.fromYear <= death) & (death <= span.toYear)) | ((span.toYear <= death) & bornBy);
}

// Whether a lifetime meets the span under the category's inclusion test.
inline bool SpanMatchesLifetime(ArtistCategory category, YearSpan span, qint32 birth, qint32 death)
{
    return spanMatches(category == ArtistCategory::Photographers, span, birth, death);
}

// How a query cuts a list into lines and tests them. Where the processor has AVX2 and BMI2 the
// best is side by side, four lines at a time; line by line is how every other processor does it,
// and can be asked for anywhere, so that tests and timings reach it on every machine.
enum class ScanPath
{
    Best, // side by side where the processor can, else line by line
    LineByLine,
    SideBySide, // only ever taken, not asked for: asking for it asks for Best
};

// The path the queries of this process take from their next list on, on any thread. It starts as
// Best, or as LineByLine when the environment variable VELMORA_SCAN is "plain".
void setScanPath(ScanPath path);
ScanPath scanPath();

// Reads list files for queries on one thread: a reader whose buffer is kept from one list to
// the next, and the block that hits are written into.
class ListScan final
{
public:
    // The last record of a name found in a list, and where the list's first NUL is.
    struct NamedRecord
    {
        std::optional<YearSpan> span;
        std::size_t firstNul = std::size_t(-1);
    };

    // Opens the category's list to be searched; returns its size. Raises the open error.
    std::size_t openList(ArtistCategory category);
    // Opens the list that other has open, to be searched from byte from on.
    void openSameList(const ListScan &other, std::size_t from);
    // The open list's last record whose line starts with fieldAndSemicolon at a byte from `from`
    // to before `to`, up to the list's first NUL.
    NamedRecord lastNamedBetween(QByteArrayView fieldAndSemicolon, std::size_t from, std::size_t to);
    // The lifetime of the open list's last record of that name, of any name, cutting every line.
    YearSpan lastSpanOfRecordsNamed(QByteArrayView name);
    // Appends the hits of the category's list file.
    void fill(ArtistCategory category, YearSpan span, ResultList &results);
    // The path the last fill() took: SideBySide or LineByLine.
    ScanPath lastPath() const { return m_lastPath; }

private:
    // Out of line, so that the loop over the records stays small: few of them are hits.
    Q_NEVER_INLINE void appendHit(ResultList &results, const RecordFields &fields);

    // Makes m_hits a block with room for size bytes.
    void takeHitBlock(qsizetype size);

    ListReader m_reader;
    QByteArray m_hits; // the block the hits are written into, shared with the result lines
    char *m_hitsBase = nullptr; // written through while lines share the block, which never detaches it
    qsizetype m_hitsUsed = 0;
    ScanPath m_lastPath = ScanPath::Best;
    // Full blocks, written again once no line holds them: fresh memory costs a page fault every
    // 4 KiB, which a query with many hits feels.
    std::vector<QByteArray> m_spareBlocks;
};

// For each category, the failure that kept its list from being read; none where it was read.
using QueryFailures = std::array<std::optional<ListFileError>, CategoryCount>;

// Runs queries against the list files of the current folder. The window holds one, so its
// buffers are kept from one query to the next.
class ContemporariesQuery final
{
public:
    // The lifetime of the last record of that name; an unknown name gives the span 0 to 0.
    // Raises the open error when the file cannot be read. A big list is searched on two threads.
    YearSpan artistSpan(ArtistCategory category, QByteArrayView name);
    void fill(ArtistCategory category, YearSpan span, ResultList &results) { m_scans[0].fill(category, span, results); }
    // fill() for every category, two lists at a time on two threads. A list that cannot be read
    // is left empty and its failure returned; the other lists are filled all the same. Any other
    // exception is raised once both threads are done.
    [[nodiscard]] QueryFailures fillAll(YearSpan span, ResultLists &results);
    // The path fill() took for its last list: SideBySide or LineByLine; Best before any.
    ScanPath lastScanPath() const { return m_scans[0].lastPath(); }

private:
    std::array<ListScan, 2> m_scans;
};

// The first failure of a fillAll(), if any, as a sequential run would have met it: the lists
// after it are emptied and it is raised.
void throwFirstFailure(const QueryFailures &failures, ResultLists &results);

// The queries as single calls, each with a query of its own.
void FillListBox(ArtistCategory category, YearSpan span, ResultList &results);
void ShowContemporaries(YearSpan span, ResultLists &results);
void ShowForArtist(ArtistCategory category, QByteArrayView name, ResultLists &results);
