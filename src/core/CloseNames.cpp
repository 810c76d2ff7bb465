// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseNames.h"

#include "ListEncoding.h"
#include "ListReader.h"
#include "ListStream.h"
#include "NameFolder.h"
#include "NameMatching.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr qsizetype CloseNameDivisor = 3; // a close name differs in at most a third of its letters
constexpr qsizetype MinimumDistance = 2;

// The sizes of the words of a text, as closeness() cuts them at blanks; at most MostWords.
constexpr std::size_t MostWords = 16;
std::size_t wordSizes(QByteArrayView text, std::array<qsizetype, MostWords> &sizes)
{
    std::size_t count = 0;
    for (qsizetype start = 0; start < text.size() && count < MostWords;) {
        const qsizetype space = text.indexOf(' ', start);
        const qsizetype end = space < 0 ? text.size() : space;
        if (end > start)
            sizes[count++] = end - start;
        start = end + 1;
    }
    return count;
}

} // namespace

bool CloseNames::Candidate::operator<(const Candidate &other) const
{
    if (closeness != other.closeness)
        return closeness < other.closeness;
    if (whole != other.whole)
        return whole < other.whole;
    if (const int byFolded = folded.compare(other.folded); byFolded != 0)
        return byFolded < 0;
    return order < other.order;
}

CloseNames::CloseNames(QStringView text, int count)
    : m_key(foldName(text.trimmed()).toUtf8())
    , m_allowed(std::max(MinimumDistance, m_key.size() / CloseNameDivisor))
    , m_count(std::size_t(std::max(count, 0)))
{
    std::array<qsizetype, MostWords> sizes;
    m_keyWords.assign(sizes.begin(), sizes.begin() + qsizetype(wordSizes(m_key, sizes)));
}

// Whether closeness() with that bound is surely beyond it, told from sizes alone: an edit
// distance is at least the difference of the sizes, and closeness() is the smaller of the
// distance to the whole name and of the sum over the text's words of the distance to the
// closest word of the name, each counted as bound + 1 at most, unless the name holds the text.
bool CloseNames::cannotBeWithin(QByteArrayView folded, qsizetype bound) const
{
    if (std::abs(folded.size() - m_key.size()) <= bound || m_keyWords.empty())
        return false;
    std::array<qsizetype, MostWords> words;
    const std::size_t count = wordSizes(folded, words);
    if (count == MostWords)
        return false; // perhaps more words than were counted
    qsizetype sum = 0;
    for (const qsizetype keyWord : m_keyWords) {
        qsizetype closest = bound + 1;
        for (std::size_t i = 0; i < count; ++i)
            closest = std::min(closest, std::abs(words[i] - keyWord));
        sum += closest;
    }
    return sum > bound && !folded.contains(m_key);
}

void CloseNames::offer(QByteArrayView name, QByteArrayView folded)
{
    const qint64 order = m_offered++;
    const bool full = m_best.size() == m_count;
    if (m_count == 0)
        return;
    // Once enough names are kept, a name must be at least as close as the last of them.
    const qsizetype bound = full ? m_best.back().closeness : m_allowed;
    if (cannotBeWithin(folded, bound))
        return;
    const qsizetype closeness = ::closeness(folded, m_key, bound);
    if (closeness > bound)
        return;
    Candidate candidate{closeness, editDistance(folded, m_key, m_allowed), folded.toByteArray(), order, {}};
    if (full && !(candidate < m_best.back()))
        return;
    candidate.name = decodeListText(name);
    // The same name again comes later: the one kept is closer or as close, and earlier.
    if (std::any_of(m_best.begin(), m_best.end(), [&](const Candidate &c) { return c.name == candidate.name; }))
        return;
    m_best.insert(std::upper_bound(m_best.begin(), m_best.end(), candidate), std::move(candidate));
    if (m_best.size() > m_count)
        m_best.pop_back();
}

QStringList CloseNames::names() const
{
    QStringList names;
    for (const Candidate &candidate : m_best)
        names.append(candidate.name);
    return names;
}

QStringList closestNamesInList(ArtistCategory category, QStringView text, int count)
{
    CloseNames close(text, count);
    const QString fileName = listFileName(category);
    if (!QFileInfo::exists(fileName))
        return {};
    ListReader reader;
    reader.open(fileName);
    NameFolder folder;
    forEachLineAndNameRead(reader, [&](QByteArrayView, QByteArrayView name) {
        if (!name.isEmpty())
            close.offer(name, folder.fold(name));
    });
    return close.names();
}
