// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contemporaries.h"

#include "ListEncoding.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "TwoThreads.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether a name can be a line's first field whole: nothing in it would end the field or the
// line before its end.
bool canBeFirstField(QByteArrayView name)
{
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), [](char c) {
        return c == ';' || c == '\r' || c == '\n' || c == '\0';
    });
}

// forEachRecord over the rest of the list the reader has open, piece by piece.
template <typename F>
void forEachRecordRead(ListReader &reader, F &&f)
{
    for (QByteArrayView piece; reader.next(piece);) {
        if (forEachRecord(piece, f))
            return; // a NUL ends the list
    }
}

} // namespace

ResultLine::ResultLine(QByteArrayView name, QByteArrayView birth, QByteArrayView death)
    : m_nameSize(name.size())
    , m_birthSize(birth.size())
{
    m_text.reserve(name.size() + birth.size() + death.size() + 2);
    m_text.append(name).append(' ').append(birth).append('-').append(death);
}

QString ResultLine::text() const
{
    return decodeListText(m_text);
}

YearSpan ListScan::artistSpan(ArtistCategory category, QByteArrayView name)
{
    // LookupBirthYear and LookupDeathYear in one scan: the last line of that name gives both.
    m_reader.open(listFileName(category));
    if (!canBeFirstField(name))
        return lastSpanOfRecordsNamed(name);
    // "name;" at a line's start, found with memmem: far quicker than cutting every line.
    const QByteArray fieldAndSemicolon = name.toByteArray() + ';';
    YearSpan span;
    for (QByteArrayView piece; m_reader.next(piece);) {
        const auto *const nul = static_cast<const char *>(std::memchr(piece.data(), '\0', std::size_t(piece.size())));
        const char *const end = nul ? nul : piece.end(); // the first NUL ends the list
        const char *last = nullptr;
        for (const char *at = piece.data();; ++at) {
            at = static_cast<const char *>(::memmem(at, std::size_t(end - at), fieldAndSemicolon.constData(),
                                                    std::size_t(fieldAndSemicolon.size())));
            if (!at)
                break;
            if (at == piece.data() || at[-1] == '\n' || at[-1] == '\r')
                last = at;
        }
        if (last) {
            const char *lineEnd = last;
            while (lineEnd != end && *lineEnd != '\n' && *lineEnd != '\r')
                ++lineEnd;
            const QByteArrayView line(last, lineEnd);
            span = {yearValue(ExtractField(2, line)), yearValue(ExtractField(3, line))};
        }
        if (nul)
            break;
    }
    return span;
}

YearSpan ListScan::lastSpanOfRecordsNamed(QByteArrayView name)
{
    YearSpan span;
    forEachRecordRead(m_reader, [&](const RecordFields &fields) {
        if (fields.name == name)
            span = {yearValueInBuffer(fields.birth), yearValueInBuffer(fields.death)};
    });
    return span;
}

namespace {

// Hits are written into blocks of this size: one allocation for thousands of them.
constexpr qsizetype HitBlockSize = 256 * 1024;

} // namespace

ResultLine ListScan::hit(const RecordFields &fields)
{
    const qsizetype size = fields.name.size() + fields.birth.size() + fields.death.size() + 2;
    if (m_hits.isEmpty() || m_hits.size() - m_hitsUsed < size + 1) {
        // A full block stays alive as long as lines that point into it.
        m_hits = QByteArray(qMax(HitBlockSize, size + 1), Qt::Uninitialized);
        m_hitsBase = m_hits.data();
        m_hitsUsed = 0;
    }
    char *const start = m_hitsBase + m_hitsUsed;
    char *p = std::copy(fields.name.begin(), fields.name.end(), start);
    *p++ = ' ';
    p = std::copy(fields.birth.begin(), fields.birth.end(), p);
    *p++ = '-';
    p = std::copy(fields.death.begin(), fields.death.end(), p);
    *p = '\0'; // as every QByteArray's data ends
    m_hitsUsed += size + 1;
    // A QByteArray that shares the block: one more reference instead of an allocation.
    QByteArray::DataPointer &block = m_hits.data_ptr();
    block.d_ptr()->ref();
    return ResultLine(QByteArray(QByteArray::DataPointer(block.d_ptr(), start, size)), fields.name.size(),
                      fields.birth.size());
}

void ListScan::fill(ArtistCategory category, YearSpan span, ResultList &results)
{
    const bool photographers = category == ArtistCategory::Photographers;
    m_reader.open(listFileName(category));
    forEachRecordRead(m_reader, [&](const RecordFields &fields) {
        if (spanMatches(photographers, span, yearValueInBuffer(fields.birth), yearValueInBuffer(fields.death)))
            results.append(hit(fields));
    });
}

QueryFailures ContemporariesQuery::fillAll(YearSpan span, ResultLists &results)
{
    // Reading and scanning both keep one processor busy, so a second one nearly halves the wait.
    QueryFailures failures;
    shareOutOnTwoThreads(CategoryCount, [&](std::size_t worker, std::size_t index) {
        try {
            m_scans[worker].fill(AllCategories[index], span, results[index]);
        } catch (const ListFileError &error) {
            results[index].clear();
            failures[index] = error;
        }
    });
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
