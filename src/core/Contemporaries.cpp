// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contemporaries.h"

#include "TwoThreads.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <limits>

namespace {

// A list from this size on is searched for an artist on two threads: below, starting one costs
// more than it saves.
constexpr std::size_t TwoThreadSearchSize = std::size_t{1024} * 1024;

// Whether a name can be a line's first field whole: nothing in it would end the field or the
// line before its end.
bool canBeFirstField(QByteArrayView name)
{
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == ';' || c == '\r' || c == '\n' || c == '\0';
    });
}

} // namespace

YearSpan ContemporariesQuery::artistSpan(ArtistCategory category, QByteArrayView name)
{
    // LookupBirthYear and LookupDeathYear in one scan: the last line of that name gives both.
    ListScan &first = m_scans[0];
    const std::size_t size = first.openList(category);
    // A field holds no semicolon, line end or NUL, so only the empty name takes cutting every line.
    if (name.isEmpty())
        return first.lastSpanOfRecordsNamed(name);
    if (!canBeFirstField(name))
        return YearSpan();
    const QByteArray fieldAndSemicolon = name.toByteArray() + ';';
    constexpr auto Everything = std::numeric_limits<std::size_t>::max();
    if (size < TwoThreadSearchSize)
        return first.lastNamedBetween(fieldAndSemicolon, 0, Everything).span.value_or(YearSpan());
    // Each half of the list on a thread of its own. The later half's last match wins, unless a
    // NUL in the first half ends the list before it.
    const std::size_t middle = size / 2;
    m_scans[1].openSameList(first, middle - 1); // the byte before tells whether a line starts at middle
    std::array<ListScan::NamedRecord, 2> halves;
    shareOutOnTwoThreads(2, [&](std::size_t, std::size_t half) {
        halves[half] = half == 0 ? m_scans[0].lastNamedBetween(fieldAndSemicolon, 0, middle)
                                 : m_scans[1].lastNamedBetween(fieldAndSemicolon, middle, Everything);
    });
    const bool firstHalfEndsList = halves[0].firstNul < middle;
    return (!firstHalfEndsList && halves[1].span ? halves[1].span : halves[0].span).value_or(YearSpan());
}

const QueryAnswer &ContemporariesQuery::artistAnswer(ArtistCategory category, QByteArrayView name)
{
    return artistAnswer(category, name, {});
}

const QueryAnswer &ContemporariesQuery::yearAnswer(qint32 year)
{
    return yearAnswer(year, {});
}

const QueryAnswer &ContemporariesQuery::artistAnswer(ArtistCategory category, QByteArrayView name,
                                                     const ListReady &ready)
{
    answerFor(QueryKind::Artist, artistSpan(category, name), ready);
    m_answer.chooseArtist(category, name);
    return m_answer;
}

const QueryAnswer &ContemporariesQuery::yearAnswer(qint32 year, const ListReady &ready)
{
    answerFor(QueryKind::Year, {year, year}, ready);
    return m_answer;
}

void ContemporariesQuery::answerFor(QueryKind kind, YearSpan span, const ListReady &ready)
{
    // A list that nobody else holds keeps its room; one still shown somewhere stays with its holder.
    ResultLists results = std::move(m_answer.results);
    m_answer = {};
    for (ResultList &list : results) {
        if (list.isDetached())
            list.clear();
        else
            list = ResultList();
    }
    m_answer.kind = kind;
    m_answer.span = span;
    if (!ready) {
        m_answer.failures = fillAll(span, results);
        m_answer.results = std::move(results);
        return;
    }
    // Filled in place, so that each list is part of the answer as soon as it is there; the
    // threads write only lists that nobody has been given yet.
    m_answer.results = std::move(results);
    shareOutInTurn(
        CategoryCount,
        [&](std::size_t worker, std::size_t index) {
            fillOne(worker, index, span, m_answer.results, m_answer.failures);
        },
        [&](std::size_t index) {
            if (m_answer.failures[index])
                return false;
            ready(AllCategories[index], m_answer);
            return true;
        });
}

void ContemporariesQuery::fillOne(std::size_t worker, std::size_t index, YearSpan span, ResultLists &results,
                                  QueryFailures &failures)
{
    try {
        m_scans[worker].fill(AllCategories[index], span, results[index]);
    } catch (const ListFileError &error) {
        results[index].clear();
        failures[index] = error;
    }
}

QueryFailures ContemporariesQuery::fillAll(YearSpan span, ResultLists &results)
{
    // Reading and scanning both keep one processor busy, so a second one nearly halves the wait.
    QueryFailures failures;
    shareOutOnTwoThreads(
        CategoryCount, [&](std::size_t worker, std::size_t index) { fillOne(worker, index, span, results, failures); });
    return failures;
}

void throwFirstFailure(const QueryFailures &failures, ResultLists &results)
{
    const auto first = std::find_if(failures.begin(), failures.end(), [](const auto &f) { return f.has_value(); });
    if (first == failures.end())
        return;
    for (auto index = std::size_t(first - failures.begin()); index < results.size(); ++index)
        results[index].clear();
    throw **first;
}

void FillListBox(ArtistCategory category, YearSpan span, ResultList &results)
{
    ContemporariesQuery().fill(category, span, results);
}

void ShowContemporaries(YearSpan span, ResultLists &results)
{
    throwFirstFailure(ContemporariesQuery().fillAll(span, results), results);
}

void ShowForArtist(ArtistCategory category, QByteArrayView name, ResultLists &results)
{
    ContemporariesQuery query;
    throwFirstFailure(query.fillAll(query.artistSpan(category, name), results), results);
}
