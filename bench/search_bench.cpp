// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an artist over 6 × 100,000 names, as the find box does on every keystroke.
//   search_bench [NAMES_PER_LIST]    one "name: value" line per figure
#include "ArtistSearch.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr qsizetype DefaultNamesPerList = 100'000;
constexpr qsizetype FindBoxLimit = 100; // hits a find box shows
constexpr int Runs = 7;
constexpr unsigned Seed = 1750;
constexpr int FirstBirth = -800;
constexpr int Births = 2800;
constexpr int LongestLife = 100;

const QStringList FirstNames = {
    QStringLiteral("Johann"),
    QStringLiteral("Carl"),
    QStringLiteral("Anton\u00edn"),
    QStringLiteral("Clara"),
    QStringLiteral("\u00c9lisabeth"),
    QStringLiteral("Jean"),
    QStringLiteral("Maria"),
    QStringLiteral("Sergei"),
    QStringLiteral("Hildegard"),
    QStringLiteral("Bj\u00f6rk"),
    QStringLiteral("Fr\u00e9d\u00e9ric"),
    QStringLiteral("Li"),
};
const QStringList Surnames = {
    QStringLiteral("Bach"),         QStringLiteral("D\u00fcrer"), QStringLiteral("Dvo\u0159\u00e1k"),
    QStringLiteral("Schumann"),     QStringLiteral("Vig\u00e9e"), QStringLiteral("Sibelius"),
    QStringLiteral("Rachmaninoff"), QStringLiteral("Chopin"),     QStringLiteral("\u0141ukasiewicz"),
    QStringLiteral("Smith"),        QStringLiteral("Keats"),      QStringLiteral("Offenbach"),
};

// A list of generated names: two or three words, a few with a number so most lines differ.
QByteArray generatedList(std::mt19937 &random, qsizetype names)
{
    QByteArray list;
    for (qsizetype i = 0; i < names; ++i) {
        QString name = FirstNames[qsizetype(random() % FirstNames.size())];
        if (random() % 2)
            name += u' ' + FirstNames[qsizetype(random() % FirstNames.size())];
        name += u' ' + Surnames[qsizetype(random() % Surnames.size())] + QString::number(random() % 1000);
        const int birth = FirstBirth + int(random() % Births);
        list += name.toUtf8() + ';' + QByteArray::number(birth) + ';'
            + QByteArray::number(birth + int(random() % LongestLife)) + ";\r\n";
    }
    return list;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The median time of one query, in milliseconds.
double queryMs(const ArtistSearch &search, const QString &text, qsizetype limit)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::vector<ArtistHit> hits = search.find(text, limit);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (hits.size() > std::size_t(std::max<qsizetype>(limit, 0)) && limit >= 0)
            std::abort();
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    const qsizetype names = argc > 1 ? QByteArray(argv[1]).toLongLong() : DefaultNamesPerList;
    std::mt19937 random(Seed);
    std::vector<CategoryList> lists;
    for (const ArtistCategory category : AllCategories)
        lists.push_back({category, generatedList(random, names)});

    QElapsedTimer timer;
    timer.start();
    const ArtistSearch search(std::move(lists));
    std::printf("find_index_build_ms: %.1f\n", double(timer.nsecsElapsed()) / 1e6);

    // Every keystroke of a few typed words: common letters, a surname, accents, and text that
    // matches nothing (a whole pass over the names).
    double worst = 0;
    QString worstText;
    for (const QString &word :
         {QStringLiteral("johann"), QStringLiteral("bach"), QStringLiteral("durer"), QStringLiteral("dvo\u0159\u00e1k"),
          QStringLiteral("e"), QStringLiteral("zzqx"), QStringLiteral("smith999")}) {
        for (qsizetype typed = 1; typed <= word.size(); ++typed) {
            const double ms = queryMs(search, word.first(typed), FindBoxLimit);
            if (ms > worst) {
                worst = ms;
                worstText = word.first(typed);
            }
        }
    }
    std::printf("search_keystroke_ms: %.2f\n", worst);
    std::fprintf(stderr, "(worst keystroke: \"%s\", at most %lld hits, %lld names)\n", qPrintable(worstText),
                 static_cast<long long>(FindBoxLimit), static_cast<long long>(search.size()));
    std::printf("find_all_hits_ms: %.1f\n", queryMs(search, QStringLiteral("bach"), -1));
    return 0;
}
