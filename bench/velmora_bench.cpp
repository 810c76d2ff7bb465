// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for bench/run: generates the big lists and times the core and the command line on them.
//   velmora_bench generate DIR LINES   six unsorted files of LINES lines each, fixed seed
//   velmora_bench core DIR LINES [ANNOTATED]  one "name: value" line per figure, medians of several
//                                      runs; the year query also over ANNOTATED, the same lists
//                                      with details on most lines (made there once)
//   velmora_bench cli DIR CLI LINES    the same for the command line program CLI
// Ratios come from the same rounds: each round runs both sides, and the ratio is the median of
// the rounds' ratios, so a shared machine's drift cancels out. The queries' ratios to the read
// floor are given on two threads, as the program runs them, and on one, which a busy second
// processor does not change.
#include "BenchSupport.h"
#include "Contemporaries.h"
#include "LineCollator.h"
#include "ListFile.h"
#include "RecordFormat.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace bench;

namespace {

constexpr qint32 Year = 1500;
// Both are whole "NAME=value" entries because runProcess() puts them into a child's environment as
// they are; setLocale() cuts off the name for this process.
const QByteArray CLocale = "LC_ALL=C.UTF-8";
const QByteArray IcuLocale = "LC_ALL=en_US.UTF-8";

QByteArray randomName(std::mt19937 &random)
{
    // Each entry is two bytes of UTF-8, which the room check in the loop below counts on. The
    // accent distribution's range of 0 to 9 must match the ten entries.
    static const char *const accented[] = {"\xc3\xa9", "\xc3\xbc", "\xc3\xb6", "\xc5\x99", "\xc3\xa1",
                                           "\xc3\x89", "\xc3\xa7", "\xc3\xb1", "\xc3\x98", "\xc5\xa1"};
    std::uniform_int_distribution<int> length(5, 40), letter(0, 25), coin(0, 2), accent(0, 9), position(0, 100);
    // The length is in bytes, not characters, and the finished name has exactly this many.
    const int size = length(random);
    const bool withAccent = coin(random) == 0; // about a third
    QByteArray name;
    name.reserve(size);
    while (name.size() < size) {
        // An accent needs two free bytes: with 9 of 10 used, 9 + 2 exceeds 10 and a plain letter
        // fills the last one. Where there is room, 15 of the 101 positions, about 15%, give an
        // accent.
        if (withAccent && name.size() + 2 <= size && position(random) < 15) {
            name += accented[accent(random)];
            continue;
        }
        // Words begin with a capital; other letters are capitals in about 3 cases of 26. The order
        // of the tests decides whether a random number is drawn, so changing it changes every name
        // that follows.
        const bool upper = name.isEmpty() || name.endsWith(' ') || letter(random) < 3;
        // A space never comes first, after another space or in the last byte, so names need no
        // trimming.
        if (!name.isEmpty() && !name.endsWith(' ') && name.size() + 1 < size && letter(random) == 0)
            name += ' ';
        else
            name += char((upper ? 'A' : 'a') + letter(random));
    }
    return name;
}

void generate(const QString &folder, qint64 lines)
{
    // One generator serves all six files, so they differ from each other, while the same LINES
    // gives the same files again with the same build.
    std::mt19937 random(20261215);
    // The latest birth, 1905, plus the longest life, 95, ends at 2000.
    std::uniform_int_distribution<int> birthYear(-800, 2000 - 95), lifetime(20, 95);
    QDir().mkpath(folder);
    for (const ArtistCategory category : AllCategories) {
        QByteArray text;
        for (qint64 i = 0; i < lines; ++i) {
            const int birth = birthYear(random);
            appendRecord(text, randomName(random), birth, birth + lifetime(random));
            text += "\r\n";
        }
        QFile file(folder + u'/' + listFileName(category));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
}

// Details as a hand or an import writes them, on about 60 % of the lines: dates, often with a
// place, tags, a link to an encyclopedia article. Each date fits its line's year field.
class DetailsMaker final
{
public:
    explicit DetailsMaker(std::mt19937 &random)
        : m_random(random)
    { }

    QByteArray detailsFor(QByteArrayView line)
    {
        if (percent() >= 60)
            return {};
        const RecordFields fields = recordFields(line);
        QByteArrayList parts;
        if (percent() < 85)
            parts.append("born " + event(yearValue(fields.birth)));
        if (percent() < 80)
            parts.append("died " + event(yearValue(fields.death)));
        if (percent() < 80) {
            static const char *const tags[] = {"baroque",
                                               "romantic",
                                               "renaissance",
                                               "german",
                                               "french",
                                               "italian",
                                               "dutch",
                                               "english",
                                               "flemish",
                                               "spanish",
                                               "realist",
                                               "modernist",
                                               "classical",
                                               "symbolist",
                                               "rococo",
                                               "impressionist",
                                               "early netherlandish",
                                               "sturm und drang"};
            std::uniform_int_distribution<int> count(1, 3), tag(0, int(std::size(tags)) - 1);
            QByteArrayList chosen;
            for (int i = count(m_random); i > 0; --i)
                chosen.append(tags[tag(m_random)]);
            parts.append("tags " + chosen.join(", "));
        }
        if (percent() < 70)
            parts.append("link https://en.wikipedia.org/wiki/" + fields.name.toByteArray().replace(' ', '_'));
        if (parts.isEmpty())
            return {};
        return parts.join(" | ") + ';';
    }

private:
    int percent() { return std::uniform_int_distribution<int>(0, 99)(m_random); }

    // "1685-03-21 in Eisenach", "about 1600", "800 BC in Smyrna", "1685".
    QByteArray event(qint32 year)
    {
        static const char *const places[]
            = {"Eisenach", "Leipzig", "Paris",  "Antwerp",           "Florence", "Venice", "London",          "Madrid",
               "Delft",    "Haarlem", "Vienna", "Frankfurt am Main", "Rome",     "Bruges", "Saint Petersburg"};
        QByteArray date;
        const int kind = percent();
        if (year < 1)
            date = (kind < 50 ? "about " : "") + QByteArray::number(-qint64(year)) + " BC";
        else if (kind < 60)
            date = QByteArray::number(year).rightJustified(4, '0') + '-'
                + QByteArray::number(1 + percent() % 12).rightJustified(2, '0') + '-'
                + QByteArray::number(1 + percent() % 28).rightJustified(2, '0');
        else if (kind < 85)
            date = "about " + QByteArray::number(year);
        else
            date = QByteArray::number(year);
        if (percent() < 70)
            date += QByteArray(" in ") + places[std::size_t(percent()) % std::size(places)];
        return date;
    }

    std::mt19937 &m_random;
};

// The plain lists with details on most lines, in another folder: every record and every year field
// as it was, so that every query gives the same answer.
void annotate(const QString &plain, const QString &folder)
{
    std::mt19937 random(20270103);
    DetailsMaker maker(random);
    QDir().mkpath(folder);
    for (const ArtistCategory category : AllCategories) {
        QFile in(plain + u'/' + listFileName(category));
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(in.fileName()));
        const QByteArray text = in.readAll();
        QByteArray annotated;
        annotated.reserve(text.size() * 3);
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = text.indexOf('\n', start);
            end = end < 0 ? text.size() : end + 1;
            const QByteArrayView line
                = QByteArrayView(text)
                      .sliced(start, end - start)
                      .chopped(text.at(end - 1) == '\n' ? (end - start >= 2 && text.at(end - 2) == '\r' ? 2 : 1) : 0);
            annotated += line;
            annotated += maker.detailsFor(line);
            annotated += QByteArrayView(text).sliced(start + line.size(), end - start - line.size());
            start = end;
        }
        QFile out(folder + u'/' + listFileName(category));
        if (!out.open(QIODevice::WriteOnly) || out.write(annotated) != annotated.size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
    }
}

// The six files read from the cache into one buffer that is kept: what any query must at least do.
class ReadFloor final
{
public:
    double readAllMs()
    {
        QElapsedTimer timer;
        timer.start();
        for (const ArtistCategory category : AllCategories) {
            // Opened by bare name, so the lists' folder must already be the current one; core()
            // sees to that.
            const int fd = ::open(QFile::encodeName(listFileName(category)).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                qFatal("cannot open the lists");
            struct stat status
            {
            };
            ::fstat(fd, &status);
            // The spare byte leaves room for the last read, the one that returns 0 at the end of
            // the file. The buffer only ever grows, so once it fits the largest list no later
            // round pays for resizing.
            if (m_buffer.size() < std::size_t(status.st_size) + 1)
                m_buffer.resize(std::size_t(status.st_size) + 1);
            std::size_t filled = 0;
            // read() may return less than it was asked for, so the bytes are appended until it
            // returns 0 or fails. Each file starts again at offset 0 and overwrites the one
            // before.
            for (ssize_t n; (n = ::read(fd, m_buffer.data() + filled, m_buffer.size() - filled)) > 0;)
                filled += std::size_t(n);
            ::close(fd);
        }
        return elapsedMs(timer);
    }

private:
    std::vector<char> m_buffer;
};

qsizetype hitCount(const ResultLists &results)
{
    qsizetype hits = 0;
    for (const ResultList &list : results)
        hits += list.size();
    return hits;
}

void clearAll(ResultLists &results)
{
    for (ResultList &list : results)
        list.clear();
}

// A figure means nothing when a list could not be read.
void readAll(const QueryAnswer &answer)
{
    for (const std::optional<ListFileError> &failure : answer.failures) {
        if (failure)
            qFatal("%s", qPrintable(failure->details()));
    }
}

// The same queries on this thread alone: the artist's record, then the six lists one after the
// other. Against the read floor, which is one thread too, this ratio does not depend on whether a
// second processor is free, so it compares across machines and loads.
class OneThreadQuery final
{
public:
    YearSpan artistSpan(ArtistCategory category, QByteArrayView name)
    {
        m_scan.openList(category);
        return m_scan.lastNamedBetween(name.toByteArray() + ';', 0, std::numeric_limits<std::size_t>::max())
            .span.value_or(YearSpan());
    }
    void fillAll(YearSpan span, ResultLists &results)
    {
        for (std::size_t index = 0; index < CategoryCount; ++index)
            m_scan.fill(AllCategories[index], span, results[index]);
    }

private:
    ListScan m_scan;
};

void queryFigures(int runs)
{
    ReadFloor floor;
    // Held, as the window holds its own: each answer is written into the room of the last one.
    ContemporariesQuery query;
    OneThreadQuery single;
    ResultLists singleResults;
    const NameList names = LoadNames(ArtistCategory::Authors);
    const QByteArray artist = names[names.size() / 2].toByteArray();
    std::vector<double> floors, years, artists, singleYears, singleArtists;
    std::vector<double> yearRatios, artistRatios, singleYearRatios, singleArtistRatios;
    qsizetype hits = 0;
    const auto timed = [](auto &&work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return elapsedMs(timer);
    };
    floor.readAllMs(); // warm-up
    for (int run = 0; run < runs; ++run) {
        floors.push_back(floor.readAllMs());
        years.push_back(timed([&] { readAll(query.yearAnswer(Year)); }));
        hits = hitCount(query.answer().results);
        singleYears.push_back(timed([&] {
            clearAll(singleResults);
            single.fillAll({Year, Year}, singleResults);
        }));
        if (hitCount(singleResults) != hits)
            qFatal("the year query on one thread and on two give different answers");
        artists.push_back(timed([&] { readAll(query.artistAnswer(ArtistCategory::Authors, artist)); }));
        singleArtists.push_back(timed([&] {
            clearAll(singleResults);
            single.fillAll(single.artistSpan(ArtistCategory::Authors, artist), singleResults);
        }));
        if (hitCount(singleResults) != hitCount(query.answer().results) || hitCount(singleResults) == 0)
            qFatal("the artist query on one thread and on two give different answers");
        yearRatios.push_back(years.back() / floors.back());
        artistRatios.push_back(artists.back() / floors.back());
        singleYearRatios.push_back(singleYears.back() / floors.back());
        singleArtistRatios.push_back(singleArtists.back() / floors.back());
    }
    print("read_floor_ms", median(floors));
    print("core_year_query_ms", median(years));
    printRatio("core_vs_floor", median(yearRatios));
    print("core_artist_query_ms", median(artists));
    printRatio("core_artist_vs_floor", median(artistRatios));
    print("core_year_one_thread_ms", median(singleYears));
    printRatio("core_one_thread_vs_floor", median(singleYearRatios));
    print("core_artist_one_thread_ms", median(singleArtists));
    printRatio("core_artist_one_thread_vs_floor", median(singleArtistRatios));
    std::fprintf(stderr, "(year %d: %lld hits)\n", Year, static_cast<long long>(hits));

    std::vector<double> loads;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const ArtistCategory category : AllCategories)
            LoadNames(category);
        loads.push_back(elapsedMs(timer));
    }
    print("core_load_names_ms", median(loads));
}

bool sameHits(const ResultLists &a, const ResultLists &b)
{
    for (std::size_t i = 0; i < CategoryCount; ++i) {
        if (a[i].size() != b[i].size())
            return false;
        for (qsizetype j = 0; j < a[i].size(); ++j) {
            if (a[i][j].bytes() != b[i][j].bytes())
                return false;
        }
    }
    return hitCount(a) > 0;
}

// The year query over the annotated copy against the plain lists, in the same rounds, and against
// the annotated lists' read floor: the details make the files longer, not the lines' fields.
void annotatedFigures(const QString &plain, const QString &annotated, int runs)
{
    ReadFloor annotatedFloor;
    ContemporariesQuery plainQuery, annotatedQuery;
    std::vector<double> plains, annotateds, floors, ratios, floorRatios;
    const auto timedIn = [](const QString &folder, auto &&work) {
        QDir::setCurrent(folder);
        QElapsedTimer timer;
        timer.start();
        work();
        return elapsedMs(timer);
    };
    timedIn(annotated, [&] { annotatedFloor.readAllMs(); }); // warm-up
    for (int run = 0; run < runs; ++run) {
        plains.push_back(timedIn(plain, [&] { readAll(plainQuery.yearAnswer(Year)); }));
        annotateds.push_back(timedIn(annotated, [&] { readAll(annotatedQuery.yearAnswer(Year)); }));
        floors.push_back(timedIn(annotated, [&] { annotatedFloor.readAllMs(); }));
        if (run == 0 && !sameHits(plainQuery.answer().results, annotatedQuery.answer().results))
            qFatal("the year query gives another answer over the annotated lists");
        ratios.push_back(annotateds.back() / plains.back());
        floorRatios.push_back(annotateds.back() / floors.back());
    }
    QDir::setCurrent(plain);
    print("annotated_lists_total_mb", megabytes(listsTotalBytes(annotated)));
    print("core_year_query_plain_same_rounds_ms", median(plains));
    print("core_year_query_annotated_ms", median(annotateds));
    printRatio("core_year_annotated_vs_plain", median(ratios));
    print("read_floor_annotated_ms", median(floors));
    printRatio("core_annotated_vs_floor", median(floorRatios));
}

void setLocale(const QByteArray &assignment)
{
    // Keeps what follows the equals sign: "LC_ALL=C.UTF-8" sets C.UTF-8. The environment belongs
    // to the whole process, so the value stays in force until the next call.
    qputenv("LC_ALL", assignment.mid(assignment.indexOf('=') + 1));
}

// A copy of a list, sorted in the locale's order by the insert itself.
void makeSortedCopy(const QString &from, const QString &to, const QByteArray &locale)
{
    // QFile::copy() does not overwrite an existing file, so the old copy has to go first.
    QFile::remove(to);
    QFile::copy(from, to);
    setLocale(locale);
    // The copy ends up with one record more than its source, the one inserted here.
    InsertRecord(to, "Sorting run", 1, 2);
}

void insertFigures(int runs)
{
    // Inserts run on copies in a folder of their own beside the lists, so the generated lists stay
    // as they are and another benchmark run meets no copies of this one.
    QTemporaryDir work(QDir::current().filePath(QStringLiteral("insert-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder beside the lists");
    // The arrays below share one index: 0 is the C locale, 1 the ICU one. Each sorted copy must be
    // used only under the locale it was sorted in.
    const QString source = QDir::current().absoluteFilePath(listFileName(ArtistCategory::Painters));
    const QByteArray locales[] = {CLocale, IcuLocale};
    const QString sorted[] = {work.filePath(QStringLiteral("Insert-sorted-c.txt")),
                              work.filePath(QStringLiteral("Insert-sorted-icu.txt"))};
    const QString unsorted = work.filePath(QStringLiteral("Insert-unsorted.txt"));
    for (int i = 0; i < 2; ++i)
        makeSortedCopy(source, sorted[i], locales[i]);

    // times[kind][locale]: kind 0 is the sorted copy, 1 the unsorted one.
    std::vector<double> times[2][2], ratios[2];
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            setLocale(locales[i]);
            QElapsedTimer timer;
            timer.start();
            // The sorted copies are kept between runs and grow by one record each time; the run
            // number in the name keeps the inserted records apart.
            InsertRecord(sorted[i], "Inserted " + QByteArray::number(run), 1400, 1460);
            times[0][i].push_back(elapsedMs(timer));

            // An insert leaves the file sorted, so the unsorted case needs a new copy every time.
            // The timer is restarted after the copying, which is therefore not counted.
            QFile::remove(unsorted);
            QFile::copy(source, unsorted);
            timer.start();
            InsertRecord(unsorted, "Inserted", 1400, 1460);
            times[1][i].push_back(elapsedMs(timer));
        }
        // ICU time over C time within one round: 30 ms against 20 ms gives 1.50.
        for (int kind = 0; kind < 2; ++kind)
            ratios[kind].push_back(times[kind][1].back() / times[kind][0].back());
    }
    print("core_insert_sorted_ms", median(times[0][0]));
    print("core_insert_sorted_icu_ms", median(times[0][1]));
    printRatio("insert_sorted_icu_vs_c", median(ratios[0]));
    print("core_insert_unsorted_ms", median(times[1][0]));
    print("core_insert_unsorted_icu_ms", median(times[1][1]));
    printRatio("insert_unsorted_icu_vs_c", median(ratios[1]));
}

void core(const QString &folder, qint64 lines, const QString &annotatedFolder)
{
    const QString plain = QDir(folder).absolutePath();
    const QString annotated = annotatedFolder.isEmpty() ? QString() : QDir(annotatedFolder).absolutePath();
    if (!annotated.isEmpty() && !QFileInfo::exists(annotated + QStringLiteral("/.complete"))) {
        annotate(plain, annotated);
        QFile(annotated + QStringLiteral("/.complete")).open(QIODevice::WriteOnly);
    }
    QDir::setCurrent(folder);
    const int runs = runsFor(lines);
    print("lists_total_mb", megabytes(listsTotalBytes(QDir::currentPath()))); // folder may be relative
    queryFigures(runs);
    if (!annotated.isEmpty())
        annotatedFigures(plain, annotated, runs);
    insertFigures(runs);
}

// The query in awk, with both inclusion rules and the program's year conversion (anything but
// an integer counts as 0; a field exists only when a semicolon ends it), printing what
// velmora-cli year prints: each category's caption, its hits, a blank line between categories.
QString awkScript()
{
    QString captions;
    for (const ArtistCategory category : AllCategories)
        captions += categoryHeading(category) + u' ';
    return QStringLiteral(
               "function year(s) { return s ~ /^-?[0-9]+$/ ? s + 0 : 0 }\n"
               "BEGIN { y += 0; split(\"%1\", caption, \" \") }\n"
               "FNR == 1 { if (NR > 1) print \"\"; print caption[++f]; photo = f == 6 }\n"
               "{ b = NF > 2 ? year($2) : 0; d = NF > 3 ? year($3) : 0\n"
               "  if (photo ? d >= y && b <= y : d == y || (b <= y && y <= d)) print $1 \" \" $2 \"-\" $3 }\n")
        .arg(captions.trimmed());
}

void compareWithAwk(const QString &program, const QString &data, int runs)
{
    // The order matters: the script takes its captions by position and applies the other rule to
    // the sixth file.
    QStringList files;
    for (const ArtistCategory category : AllCategories)
        files.append(data + u'/' + listFileName(category));
    // The arguments reach mawk directly, with no shell between, so the script needs no quoting.
    const QStringList awkArguments
        = QStringList{QStringLiteral("-F;"), QStringLiteral("-v"), QStringLiteral("y=%1").arg(Year), awkScript()}
        + files;
    const QStringList cliArguments{QStringLiteral("--dir"), data, QStringLiteral("year"), QString::number(Year)};
    const QString awk = QStringLiteral("/usr/bin/mawk");

    QTemporaryDir outputs;
    const QString cliOut = outputs.filePath(QStringLiteral("cli")), awkOut = outputs.filePath(QStringLiteral("awk"));
    // One untimed run of each comes first, to show that both do the same work before their times
    // are compared.
    runProcess(program, cliArguments, {CLocale}, cliOut);
    runProcess(awk, awkArguments, {CLocale}, awkOut);
    QFile a(cliOut), b(awkOut);
    a.open(QIODevice::ReadOnly);
    b.open(QIODevice::ReadOnly);
    const QByteArray cliText = a.readAll(), awkText = b.readAll();
    // Two empty outputs would be equal and prove nothing, so they count as a failure as well.
    if (cliText != awkText || cliText.isEmpty())
        qFatal("velmora-cli year and mawk print different lines");
    std::fprintf(stderr, "(velmora-cli and mawk print the same %lld lines)\n",
                 static_cast<long long>(cliText.count('\n')));

    std::vector<double> cliTimes, awkTimes, ratios;
    for (int run = 0; run < runs; ++run) {
        // Without an output file the lines go to /dev/null, for both programs alike.
        cliTimes.push_back(runProcess(program, cliArguments, {CLocale}).ms);
        awkTimes.push_back(runProcess(awk, awkArguments, {CLocale}).ms);
        // mawk's time is on top: 30 ms against 10 ms gives 3.00.
        ratios.push_back(awkTimes.back() / cliTimes.back());
    }
    print("cli_year_query_ms", median(cliTimes));
    print("mawk_year_query_ms", median(awkTimes));
    printRatio("cli_vs_mawk", median(ratios)); // how many times faster the program is
}

QString writeImportFile(const QString &folder, qint64 rows)
{
    std::mt19937 random(1815);
    std::uniform_int_distribution<int> birthYear(-800, 1905), lifetime(20, 95);
    QByteArray csv = "name,birth,death\n";
    for (qint64 i = 0; i < rows; ++i) {
        const int birth = birthYear(random);
        // randomName() yields only letters and spaces, so the quoted field needs no escaping, and
        // the row number after it makes every name in the file different.
        csv += '"' + randomName(random) + " " + QByteArray::number(i) + "\"," + QByteArray::number(birth) + ','
            + QByteArray::number(birth + lifetime(random)) + '\n';
    }
    const QString name = folder + QStringLiteral("/new.csv");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        qFatal("cannot write the import file");
    return name;
}

// A tenth of the list's size as new rows from a spreadsheet, into a sorted copy of the list.
void importFigures(const QString &program, const QString &data, qint64 lines, int runs)
{
    QTemporaryDir work;
    // Whole division: 100,000 lines give 10,000 rows, and fewer than 10 lines leave just the
    // header.
    const QString csv = writeImportFile(work.path(), lines / 10);
    const QString target = work.filePath(QStringLiteral("Poets.txt"));
    const QByteArray locales[] = {CLocale, IcuLocale};
    QString masters[2];
    for (int i = 0; i < 2; ++i) {
        masters[i] = work.filePath(QStringLiteral("sorted-%1.txt").arg(i));
        // Sorting happens once for each locale, here and outside the timing; the runs below start
        // from copies of these files.
        makeSortedCopy(data + QStringLiteral("/Poets.txt"), masters[i], locales[i]);
    }
    const QStringList arguments{QStringLiteral("--dir"), work.path(), QStringLiteral("import"), QStringLiteral("poet"),
                                csv};
    std::vector<double> times[2], peaks[2], ratios;
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            // The import changes the target, so each run gets a new copy; without the removal
            // QFile::copy() would leave the old file in place.
            QFile::remove(target);
            QFile::copy(masters[i], target);
            // The entry given here replaces the LC_ALL that makeSortedCopy() left in this process,
            // so each child runs under the locale its copy was sorted in.
            const ProcessRun result = runProcess(program, arguments, {locales[i]});
            times[i].push_back(result.ms);
            peaks[i].push_back(result.peakMb);
        }
        ratios.push_back(times[1].back() / times[0].back());
    }
    const double listMb = megabytes(QFileInfo(masters[0]).size());
    print("cli_import_ms", median(times[0]));
    print("cli_import_peak_mb", median(peaks[0]));
    // Measured against the list as it was before the import, without the added rows.
    printRatio("import_peak_vs_list", median(peaks[0]) / listMb);
    print("cli_import_icu_ms", median(times[1]));
    printRatio("import_icu_vs_c", median(ratios));
}

// find, "did you mean" and check, each as a whole process in the same rounds as a year query, so
// that their ratios to it are of the same moments. Each reads the six lists a piece at a time.
void commandFigures(const QString &program, const QString &data, int runs)
{
    struct Command
    {
        const char *name;
        QStringList arguments;
        int status;
    };
    const std::vector<Command> commands{
        {"cli_year", {QStringLiteral("year"), QString::number(Year)}, 0},
        {"cli_find", {QStringLiteral("find"), QStringLiteral("bach")}, 0}, // a few hundred hits
        {"cli_find_all", {QStringLiteral("find"), QStringLiteral("e")}, 0}, // most of the lines
        {"cli_did_you_mean", {QStringLiteral("artist"), QStringLiteral("poet"), QStringLiteral("Zyx Qwerty")}, 1},
        {"cli_check", {QStringLiteral("check")}, 1}, // generated lists are unsorted
    };
    std::vector<std::vector<double>> times(commands.size()), peaks(commands.size()), ratios(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const ProcessRun result
                = runProcess(program, QStringList{QStringLiteral("--dir"), data} + commands[i].arguments, {CLocale}, {},
                             commands[i].status);
            times[i].push_back(result.ms);
            peaks[i].push_back(result.peakMb);
            ratios[i].push_back(result.ms / times[0].back());
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const QByteArray name = commands[i].name;
        print((name + "_ms").constData(), median(times[i]));
        print((name + "_peak_mb").constData(), median(peaks[i]));
        if (i > 0)
            printRatio((name + "_vs_year").constData(), median(ratios[i]));
    }
}

void cli(const QString &folder, const QString &relativeProgram, qint64 lines)
{
    const QString data = QDir(folder).absolutePath();
    const QString program = QFileInfo(relativeProgram).absoluteFilePath();
    const int runs = runsFor(lines);
    std::vector<double> starts;
    for (int run = 0; run < runs; ++run)
        starts.push_back(runProcess(program, {QStringLiteral("--version")}).ms);
    print("cli_process_start_ms", median(starts));
    compareWithAwk(program, data, runs);
    commandFigures(program, data, runs);
    importFigures(program, data, lines, runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == u"generate") {
        generate(args[2], args[3].toLongLong());
        return 0;
    }
    if ((args.size() == 4 || args.size() == 5) && args[1] == u"core") {
        core(args[2], args[3].toLongLong(), args.value(4));
        return 0;
    }
    if (args.size() == 5 && args[1] == u"cli") {
        cli(args[2], args[3], args[4].toLongLong());
        return 0;
    }
    std::fprintf(stderr, "usage: velmora_bench generate DIR LINES | core DIR LINES [ANNOTATED] | cli DIR CLI LINES\n");
    return 2;
}
