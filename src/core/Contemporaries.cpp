#include "Contemporaries.h"

#include "ListText.h"
#include "VelmoraUtils.h"

ResultLine::ResultLine(std::string_view name, std::string_view birth, std::string_view death)
    : m_nameSize(qsizetype(name.size()))
    , m_birthSize(qsizetype(birth.size()))
{
    m_text.reserve(qsizetype(name.size() + birth.size() + death.size() + 2));
    m_text.append(name.data(), m_nameSize).append(' ').append(birth.data(), m_birthSize).append('-');
    m_text.append(death.data(), qsizetype(death.size()));
}

namespace {

// The memory the queries read files into, kept from one query to the next: faulting in
// megabytes of fresh memory for every query would cost more than reading the files.
FileBuffer &readBuffer()
{
    static thread_local FileBuffer buffer;
    return buffer;
}

void fillFromBuffer(ArtistCategory category, YearSpan span, ResultList &results, FileBuffer &buffer)
{
    buffer.read(listFileName(category));
    forEachRecord(buffer.text(), [&](const RecordFields &fields) {
        if (SpanMatchesLifetime(category, span, YearValue(fields.birth), YearValue(fields.death)))
            results.append(ResultLine(fields.name, fields.birth, fields.death));
    });
}

} // namespace

void FillListBox(ArtistCategory category, YearSpan span, ResultList &results)
{
    FileBuffer buffer;
    fillFromBuffer(category, span, results, buffer);
}

void ShowContemporaries(YearSpan span, ResultLists &results)
{
    FileBuffer &buffer = readBuffer();
    for (const ArtistCategory category : AllCategories)
        fillFromBuffer(category, span, results[std::size_t(categoryIndex(category))], buffer);
}

YearSpan ArtistSpan(ArtistCategory category, std::string_view name)
{
    // LookupBirthYear and LookupDeathYear in one scan: the last line of that name gives both.
    FileBuffer &buffer = readBuffer();
    buffer.read(listFileName(category));
    const RecordFields fields = LastRecordNamed(buffer.text(), name);
    return {YearValue(fields.birth), YearValue(fields.death)};
}

void ShowForArtist(ArtistCategory category, std::string_view name, ResultLists &results)
{
    ShowContemporaries(ArtistSpan(category, name), results);
}
