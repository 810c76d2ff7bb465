#include "ArtistSearch.h"

#include "FileBuffer.h"
#include "ListEncoding.h"
#include "ListFileError.h"
#include "RecordFormat.h"
#include "RecordScanner.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

constexpr char Separator = '\n';
constexpr qsizetype CloseNameDivisor = 3; // a close name differs in at most a third of its letters
constexpr qsizetype MinimumDistance = 2;

// Letters that neither decomposition nor case folding takes to plain ones.
QStringView plainLetters(char16_t c)
{
    switch (c) {
    case u'ß':
        return u"ss";
    case u'ø':
    case u'Ø':
        return u"o";
    case u'ł':
    case u'Ł':
        return u"l";
    case u'đ':
    case u'Đ':
        return u"d";
    case u'æ':
    case u'Æ':
        return u"ae";
    case u'œ':
    case u'Œ':
        return u"oe";
    case u'ı':
        return u"i";
    default:
        return {};
    }
}

QByteArray foldBytes(QByteArrayView name)
{
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii)
        return name.toByteArray().toLower();
    return ArtistSearch::fold(decodeListText(name)).toUtf8();
}

// Edit distance of two short texts, by their bytes; more than allowed is all that counts beyond it.
qsizetype distance(QByteArrayView a, QByteArrayView b, qsizetype allowed)
{
    if (std::abs(a.size() - b.size()) > allowed)
        return allowed + 1;
    std::vector<qsizetype> row(std::size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[std::size_t(j)];
            row[std::size_t(j)]
                = std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

std::vector<QByteArrayView> wordsOf(QByteArrayView text)
{
    std::vector<QByteArrayView> words;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype space = text.indexOf(' ', start);
        const qsizetype end = space < 0 ? text.size() : space;
        if (end > start)
            words.push_back(text.sliced(start, end - start));
        start = end + 1;
    }
    return words;
}

// How far a folded name is from the folded text: 0 when it holds the text, else the edit distance
// to the whole name, or the sum over the text's words of each one's distance to the closest word
// of the name ("johan bach" is 1 from "johann sebastian bach").
qsizetype closeness(QByteArrayView name, QByteArrayView text, qsizetype allowed)
{
    if (name.contains(text))
        return 0;
    const std::vector<QByteArrayView> nameWords = wordsOf(name);
    qsizetype sum = 0;
    for (const QByteArrayView word : wordsOf(text)) {
        qsizetype best = allowed + 1;
        for (const QByteArrayView candidate : nameWords)
            best = std::min(best, distance(candidate, word, allowed));
        sum += best;
        if (sum > allowed)
            break;
    }
    return std::min(sum, distance(name, text, allowed));
}

} // namespace

qint32 ArtistHit::birthYear() const
{
    return yearValue(ExtractField(2, line));
}

qint32 ArtistHit::deathYear() const
{
    return yearValue(ExtractField(3, line));
}

ArtistSearch::ArtistSearch(std::vector<CategoryList> lists)
    : m_lists(std::move(lists))
{
    index();
}

ArtistSearch ArtistSearch::fromCurrentFolder()
{
    std::vector<CategoryList> lists;
    std::vector<ListReadFailure> failures;
    for (const ArtistCategory category : AllCategories) {
        if (!QFileInfo::exists(listFileName(category)))
            continue;
        try {
            lists.push_back({category, readFileBytes(listFileName(category))});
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
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (const QStringView letters = plainLetters(c.unicode()); !letters.isEmpty())
            plain += letters;
        else
            plain += c;
    }
    return plain.toCaseFolded();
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
            const QByteArray key = foldBytes(name);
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
    return {list.category,
            line.toByteArray(),
            decodeListText(ExtractField(1, line)),
            decodeListText(ExtractField(2, line)),
            decodeListText(ExtractField(3, line)),
            prefix};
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
        p = static_cast<const char *>(::memmem(p, std::size_t(end - p), key.constData(), std::size_t(key.size())));
        if (!p)
            break;
        const Entry &found = entryAt(p - base);
        if (p - base != found.foldedStart)
            hits.push_back(hit(found, false));
        p = base + found.foldedStart + found.foldedSize + 1;
    }
    return hits;
}

std::vector<ArtistHit> ArtistSearch::named(ArtistCategory category, QStringView text) const
{
    const QByteArray key = fold(text.trimmed()).toUtf8();
    std::vector<ArtistHit> hits;
    auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                  [&](const Entry &e, const QByteArray &k) { return folded(e) < k; });
    for (; entry != m_entries.end() && folded(*entry) == key; ++entry) {
        if (m_lists[std::size_t(entry->list)].category == category)
            hits.push_back(hit(*entry, true));
    }
    return hits; // equal names keep the order of the lists and of their lines
}

QStringList ArtistSearch::closest(ArtistCategory category, QStringView text, int count) const
{
    const QByteArray key = fold(text.trimmed()).toUtf8();
    const qsizetype allowed = std::max(MinimumDistance, key.size() / CloseNameDivisor);
    std::vector<std::pair<qsizetype, const Entry *>> close;
    for (const Entry &entry : m_entries) {
        if (m_lists[std::size_t(entry.list)].category != category)
            continue;
        if (const qsizetype d = closeness(folded(entry), key, allowed); d <= allowed)
            close.emplace_back(d, &entry);
    }
    std::stable_sort(close.begin(), close.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    for (const auto &[d, entry] : close) {
        const QString name = hit(*entry, false).name;
        if (!names.contains(name))
            names.append(name);
        if (names.size() == count)
            break;
    }
    return names;
}
