// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistSearch.h"

#include "CloseNames.h"
#include "FileBuffer.h"
#include "ListFileError.h"
#include "NameMatching.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "scan/ByteSearch.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace {

constexpr char Separator = '\n';

} // namespace

ArtistSearch::ArtistSearch(std::vector<CategoryList> lists)
    : m_lists(std::move(lists))
{
    index();
}

ArtistSearch ArtistSearch::fromCurrentFolder()
{
    return fromFolder(QString());
}

ArtistSearch ArtistSearch::fromFolder(const QString &folder)
{
    std::vector<CategoryList> lists;
    std::vector<ListReadFailure> failures;
    for (const ArtistCategory category : AllCategories) {
        const QString fileName = folder.isEmpty() ? listFileName(category) : folder + u'/' + listFileName(category);
        if (!QFileInfo::exists(fileName))
            continue;
        try {
            lists.push_back({category, readFileBytes(fileName)});
        } catch (const ListFileError &error) {
            failures.push_back({category, error.message(), error.details()});
        }
    }
    ArtistSearch search(std::move(lists));
    search.m_failures = std::move(failures);
    return search;
}

QString ArtistSearch::fold(QStringView text)
{
    return foldName(text);
}

void ArtistSearch::index()
{
    QByteArray folded;
    for (std::size_t list = 0; list < m_lists.size(); ++list) {
        const QByteArray &bytes = m_lists[list].bytes;
        forEachLine(bytes, [&](QByteArrayView line) {
            const QByteArrayView name = ExtractField(1, line);
            if (name.isEmpty())
                return;
            const QByteArray key = foldListName(name);
            m_entries.push_back({line.data() - bytes.constData(), folded.size(), qint32(line.size()),
                                 qint32(key.size()), qint32(list)});
            folded += key;
        });
    }
    const auto keyOf = [&](const Entry &e) { return QByteArrayView(folded).sliced(e.foldedStart, e.foldedSize); };
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [&](const Entry &a, const Entry &b) { return keyOf(a) < keyOf(b); });
    m_folded.reserve(folded.size() + size());
    for (Entry &entry : m_entries) {
        const QByteArrayView key = keyOf(entry);
        entry.foldedStart = m_folded.size();
        m_folded += key;
        m_folded += Separator;
    }
}

QByteArrayView ArtistSearch::folded(const Entry &entry) const
{
    return QByteArrayView(m_folded).sliced(entry.foldedStart, entry.foldedSize);
}

ArtistHit ArtistSearch::hit(const Entry &entry, bool prefix) const
{
    const CategoryList &list = m_lists[std::size_t(entry.list)];
    const QByteArrayView line = QByteArrayView(list.bytes).sliced(entry.lineStart, entry.lineSize);
    auto [name, birth, death] = recordTexts(line);
    return {list.category, line.toByteArray(), std::move(name), std::move(birth), std::move(death), prefix};
}

const ArtistSearch::Entry &ArtistSearch::entryAt(qsizetype foldedOffset) const
{
    const auto after = std::upper_bound(m_entries.begin(), m_entries.end(), foldedOffset,
                                        [](qsizetype offset, const Entry &e) { return offset < e.foldedStart; });
    return *std::prev(after);
}

std::vector<ArtistHit> ArtistSearch::find(QStringView text, qsizetype limit) const
{
    const QByteArray key = fold(text.trimmed()).toUtf8();
    std::vector<ArtistHit> hits;
    if (key.isEmpty() || key.contains(Separator) || limit == 0)
        return hits;
    const auto full = [&] { return limit >= 0 && qsizetype(hits.size()) >= limit; };
    // Names that begin with the text are one run of the sorted entries.
    auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                  [&](const Entry &e, const QByteArray &k) { return folded(e) < k; });
    for (; entry != m_entries.end() && folded(*entry).startsWith(key) && !full(); ++entry)
        hits.push_back(hit(*entry, true));
    const char *const base = m_folded.constData();
    const char *const end = base + m_folded.size();
    for (const char *p = base; !full();) {
        p = findText(p, end, key);
        if (!p)
            break;
        const Entry &found = entryAt(p - base);
        if (p - base != found.foldedStart)
            hits.push_back(hit(found, false));
        p = base + found.foldedStart + found.foldedSize + 1;
    }
    return hits;
}

QStringList ArtistSearch::closest(ArtistCategory category, QStringView text, int count) const
{
    // The entries in the order of their folded names, equal ones in the order of the lines.
    CloseNames close(text, count);
    for (const Entry &entry : m_entries) {
        const CategoryList &list = m_lists[std::size_t(entry.list)];
        if (list.category == category)
            close.offer(ExtractField(1, QByteArrayView(list.bytes).sliced(entry.lineStart, entry.lineSize)),
                        folded(entry));
    }
    return close.names();
}
