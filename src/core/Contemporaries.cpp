#include "Contemporaries.h"

#include "ListText.h"
#include "VelmoraUtils.h"

QByteArray ResultLine::text() const
{
    return name + ' ' + birth + '-' + death;
}

bool SpanMatchesLifetime(ArtistCategory category, YearSpan span, qint32 birth, qint32 death)
{
    if (category == ArtistCategory::Photographers)
        return death >= span.fromYear && birth <= span.toYear;
    return (span.fromYear <= death && death <= span.toYear) || (birth <= span.toYear && span.toYear <= death);
}

void FillListBox(ArtistCategory category, YearSpan span, ResultList &results)
{
    const QByteArray bytes = readFileBytes(listFileName(category));
    forEachRecord(bytes, [&](const RecordFields &fields) {
        if (SpanMatchesLifetime(category, span, YearValue(fields.birth), YearValue(fields.death)))
            results.append({toBytes(fields.name), toBytes(fields.birth), toBytes(fields.death)});
    });
}

void ShowContemporaries(YearSpan span, ResultLists &results)
{
    for (const ArtistCategory category : AllCategories)
        FillListBox(category, span, results[std::size_t(categoryIndex(category))]);
}

YearSpan ArtistSpan(ArtistCategory category, std::string_view name)
{
    const QString fileName = listFileName(category);
    return {YearValue(toView(LookupBirthYear(fileName, name))), YearValue(toView(LookupDeathYear(fileName, name)))};
}

void ShowForArtist(ArtistCategory category, std::string_view name, ResultLists &results)
{
    ShowContemporaries(ArtistSpan(category, name), results);
}
