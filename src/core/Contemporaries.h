// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListScan.h"
#include "QueryAnswer.h"
#include "RecordFormat.h"
#include "ResultLine.h"
#include "YearSpan.h"
#include "scan/HitScan.h"

#include <QtCore/QByteArrayView>

#include <array>
#include <functional>

// The query at the heart of the program: a span of years in, six lists of artists out.
// A selector or the year box gives the span; every run reads the six list files afresh and
// appends its hits, in file order, to the lists of its answer.

// Runs queries against the list files of the current folder. The window and the command line
// each hold one: its buffers and its answer's room are kept from one query to the next.
class ContemporariesQuery final
{
public:
    // The contemporaries of the last record of that name (none known: the span 0 to 0), and the
    // artists alive in a year. Valid until the next query. Each writes its lists into the room of
    // the last answer, which takes no fresh memory once every copy of that answer is gone; a list
    // that cannot be read is left empty and its failure kept in the answer. Raises the open error
    // when the artist's own list cannot be read.
    const QueryAnswer &artistAnswer(ArtistCategory category, QByteArrayView name);
    const QueryAnswer &yearAnswer(qint32 year);
    // The same, for a caller that takes each list as soon as it is there: ready(category, answer)
    // is called on this thread for each category in turn once its list and every one before it
    // are filled, while the later ones are scanned on two other threads. The answer then holds
    // its kind, its span and those lists, the chosen artist only once all are filled. No list
    // from one that cannot be read on is given.
    using ListReady = std::function<void(ArtistCategory category, const QueryAnswer &answer)>;
    const QueryAnswer &artistAnswer(ArtistCategory category, QByteArrayView name, const ListReady &ready);
    const QueryAnswer &yearAnswer(qint32 year, const ListReady &ready);
    const QueryAnswer &answer() const { return m_answer; }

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
    void answerFor(QueryKind kind, YearSpan span, const ListReady &ready);
    // Fills the list of one category; a failure to read it leaves it empty, the failure kept.
    void fillOne(std::size_t worker, std::size_t index, YearSpan span, ResultLists &results, QueryFailures &failures);

    std::array<ListScan, 2> m_scans;
    QueryAnswer m_answer;
};

// The first failure of a fillAll(), if any, as a sequential run would have met it: the lists
// after it are emptied and it is raised.
void throwFirstFailure(const QueryFailures &failures, ResultLists &results);

// The queries as single calls, each with a query of its own.
void FillListBox(ArtistCategory category, YearSpan span, ResultList &results);
void ShowContemporaries(YearSpan span, ResultLists &results);
void ShowForArtist(ArtistCategory category, QByteArrayView name, ResultLists &results);
