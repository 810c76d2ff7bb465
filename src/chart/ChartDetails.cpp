// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDetails.h"

#include "ListFileError.h"
#include "ListStream.h"
#include "RecordFormat.h"

#include <QtCore/QHash>

namespace {

void readListDetails(ArtistCategory category, const ResultList &hits, AnswerDetails &details,
                     const std::atomic<bool> *stop)
{
    // Made at the first line with details: a plain list needs none.
    QHash<QByteArray, std::vector<int>> wanted;
    bool made = false;
    ListReader reader;
    reader.open(listFileName(category));
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    for (QByteArrayView piece; !stopped() && reader.next(piece) && !(made && wanted.isEmpty());) {
        const bool nul = forEachLineAndFields(piece, [&](QByteArrayView line, const RecordFields &fields,
                                                             qsizetype semicolons) {
            if (semicolons < 3
                || line.size() == fields.name.size() + fields.birth.size() + fields.death.size() + 3)
                return;
            if (!made) {
                made = true;
                wanted.reserve(hits.size());
                for (int i = 0; i < int(hits.size()); ++i) {
                    const ResultLine &hit = hits[i];
                    wanted[recordLine({hit.name(), hit.birth(), hit.death()})].push_back(i);
                }
            }
            const auto found = wanted.find(recordPart(line).toByteArray());
            if (found == wanted.end())
                return;
            const AnnotationReading reading = readAnnotation(annotationText(line));
            if (!reading.annotation || reading.annotation->isEmpty())
                return;
            for (const int row : found.value())
                details.push_back({category, row, *reading.annotation});
            wanted.erase(found);
        });
        if (nul)
            break;
    }
}

} // namespace

AnswerDetails readAnswerDetails(const QueryAnswer &answer, const std::atomic<bool> *stop)
{
    AnswerDetails details;
    for (const ArtistCategory category : AllCategories) {
        const ResultList &hits = answer.hits(category);
        if (hits.isEmpty() || (stop && stop->load(std::memory_order_relaxed)))
            continue;
        try {
            readListDetails(category, hits, details, stop);
        } catch (const ListFileError &) {
            // The chart draws that list's rows plainly.
        }
    }
    return details;
}
