// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Did you mean" as plain rules over a whole list in memory: every close name found, then sorted.
// The streaming search, and the index's, must give exactly what this does.

#include "ListEncoding.h"
#include "NameMatching.h"
#include "RecordFormat.h"
#include "RecordScanner.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

// The edit distance of two byte strings, in full.
inline qsizetype editDistance(QByteArrayView a, QByteArrayView b)
{
    std::vector<qsizetype> row(std::size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = std::exchange(row[0], i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            diagonal = std::exchange(row[std::size_t(j)],
                                     std::min({row[std::size_t(j)] + 1, row[std::size_t(j - 1)] + 1,
                                               diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)}));
    }
    return row.back();
}

// "Did you mean" as plain rules: every close name of the list, sorted by closeness, then by the
// edit distance of the whole name, then by the folded names, then by the lines; each name once.
inline QStringList modelClosest(const QByteArray &list, const QString &text, int count)
{
    const QByteArray key = foldName(text.trimmed()).toUtf8();
    const qsizetype allowed = std::max<qsizetype>(2, key.size() / 3);
    struct Candidate
    {
        qsizetype closeness, whole;
        QByteArray folded;
        QString name;
    };
    std::vector<Candidate> candidates;
    forEachLine(list, [&](QByteArrayView line) { // up to a NUL, as every reader
        const QByteArrayView name = ExtractField(1, line);
        const QByteArray folded = foldListName(name);
        if (const qsizetype d = closeness(folded, key, allowed); !name.isEmpty() && d <= allowed)
            candidates.push_back({d, std::min(editDistance(folded, key), allowed + 1), folded, decodeListText(name)});
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return std::tie(a.closeness, a.whole, a.folded) < std::tie(b.closeness, b.whole, b.folded);
    });
    QStringList names;
    for (const Candidate &candidate : candidates) {
        if (names.size() < count && !names.contains(candidate.name))
            names.append(candidate.name);
    }
    return names;
}
