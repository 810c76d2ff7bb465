#include "Contemporaries.h"

#include "ListEncoding.h"
#include "RecordFormat.h"
#include "RecordScanner.h"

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

void ContemporariesQuery::fill(ArtistCategory category, YearSpan span, ResultList &results)
{
    m_buffer.read(listFileName(category));
    forEachRecord(m_buffer.text(), [&](const RecordFields &fields) {
        if (SpanMatchesLifetime(category, span, yearValue(fields.birth), yearValue(fields.death)))
            results.append(ResultLine(fields.name, fields.birth, fields.death));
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
