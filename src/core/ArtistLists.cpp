#include "ArtistLists.h"

#include "LineCollator.h"
#include "ListEncoding.h"
#include "ListFile.h"
#include "NameList.h"
#include "RecordCheck.h"
#include "RecordFormat.h"
#include "SortedInsert.h"

#include <algorithm>

AddOutcome addArtist(ArtistCategory category, QByteArrayView name, QByteArrayView birth, QByteArrayView death)
{
    const RecordCheck check = checkNewRecord(name, birth, death);
    if (!check.record)
        return {check.refusal, {}, false, {}};
    const NewRecord &record = *check.record;
    InsertCount count
        = insertLines(listFileName(category), {formatRecord(record.name, record.birth, record.death)}, LineCollator());
    return {nullptr, record.name.toByteArray(), count.added == 0, std::move(count.change)};
}

void ensureAllLists()
{
    for (const ArtistCategory category : AllCategories)
        EnsureListFile(category);
}

std::optional<QByteArray> entryNamed(const NameList &names, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    if (std::find(names.begin(), names.end(), QByteArrayView(utf8)) != names.end())
        return utf8;
    for (const QByteArrayView entry : names) {
        if (decodeListText(entry) == name)
            return entry.toByteArray();
    }
    return std::nullopt;
}
