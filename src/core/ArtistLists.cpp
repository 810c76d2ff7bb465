// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistLists.h"

#include "FileBuffer.h"
#include "LineCollator.h"
#include "RecordCheck.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "SortedInsert.h"

#include <functional>

AddOutcome addArtist(ArtistCategory category, QByteArrayView name, QByteArrayView birth, QByteArrayView death)
{
    const RecordCheck check = checkNewRecord(name, birth, death);
    if (!check.record)
        return {check.refusal, {}, false, {}};
    const NewRecord &record = *check.record;
    InsertCount count
        = insertLines(listFileName(category), {formatRecord(record.name, record.birth, record.death)}, LineCollator());
    return {nullptr, record.name, count.added == 0, std::move(count.change)};
}

namespace {

// The line of each record that matches, as the reader cuts it; the last one wins unless first.
std::optional<QByteArray> recordLine(ArtistCategory category, bool first,
                                     const std::function<bool(const RecordFields &)> &matches)
{
    const QByteArray bytes = readFileBytes(listFileName(category));
    std::optional<QByteArray> found;
    forEachLine(bytes, [&](QByteArrayView line) {
        if (first && found)
            return;
        const RecordFields fields{ExtractField(1, line), ExtractField(2, line), ExtractField(3, line)};
        if (matches(fields))
            found = line.toByteArray();
    });
    return found;
}

} // namespace

std::optional<QByteArray> findRecordLine(ArtistCategory category, QByteArrayView name, QByteArrayView birth,
                                         QByteArrayView death)
{
    return recordLine(category, true, [&](const RecordFields &fields) {
        return fields.name == name && fields.birth == birth && fields.death == death;
    });
}

std::optional<QByteArray> findRecordLine(ArtistCategory category, QByteArrayView name)
{
    return recordLine(category, false, [&](const RecordFields &fields) { return fields.name == name; });
}
