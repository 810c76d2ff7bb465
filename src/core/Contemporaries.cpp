// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contemporaries.h"

#include "ListEncoding.h"
#include "RecordFormat.h"
#include "RecordScanner.h"

#include <algorithm>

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

YearSpan ContemporariesQuery::artistSpan(ArtistCategory category, QByteArrayView name)
{
    // LookupBirthYear and LookupDeathYear in one scan: the last line of that name gives both.
    m_buffer.read(listFileName(category));
    const RecordFields fields = lastRecordNamed(m_buffer.text(), name);
    return {yearValue(fields.birth), yearValue(fields.death)};
}

namespace {

// Hits are written into blocks of this size: one allocation for thousands of them.
constexpr qsizetype HitBlockSize = 256 * 1024;

} // namespace

ResultLine ContemporariesQuery::hit(const RecordFields &fields)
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

void ContemporariesQuery::fill(ArtistCategory category, YearSpan span, ResultList &results)
{
    m_buffer.read(listFileName(category));
    const bool photographers = category == ArtistCategory::Photographers;
    forEachRecord(m_buffer.text(), [&](const RecordFields &fields) {
        if (spanMatchesDeath(photographers, span, yearValue(fields.death), [&] { return yearValue(fields.birth); }))
            results.append(hit(fields));
    });
}

void ContemporariesQuery::fillAll(YearSpan span, ResultLists &results)
{
    for (const ArtistCategory category : AllCategories)
        fill(category, span, results[std::size_t(categoryIndex(category))]);
}

void FillListBox(ArtistCategory category, YearSpan span, ResultList &results)
{
    ContemporariesQuery().fill(category, span, results);
}

void ShowContemporaries(YearSpan span, ResultLists &results)
{
    ContemporariesQuery().fillAll(span, results);
}

void ShowForArtist(ArtistCategory category, QByteArrayView name, ResultLists &results)
{
    ContemporariesQuery query;
    query.fillAll(query.artistSpan(category, name), results);
}
