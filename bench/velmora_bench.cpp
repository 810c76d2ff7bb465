// Figures for bench/run: generates the big lists and times the core on them.
//   velmora_bench generate DIR   six unsorted files of 100,000 lines, fixed seed
//   velmora_bench core DIR       one "name: value" line per figure, medians of several runs
//   velmora_bench cli DIR CLI    the same for the command line program CLI
#include "Contemporaries.h"
#include "LineCollator.h"
#include "ListFile.h"
#include "RecordFormat.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int LinesPerFile = 100'000;
constexpr int Runs = 15;

QByteArray randomName(std::mt19937 &random)
{
    static const char *const accented[] = {"\xc3\xa9", "\xc3\xbc", "\xc3\xb6", "\xc5\x99", "\xc3\xa1",
                                           "\xc3\x89", "\xc3\xa7", "\xc3\xb1", "\xc3\x98", "\xc5\xa1"};
    std::uniform_int_distribution<int> length(5, 40), letter(0, 25), coin(0, 2), accent(0, 9), position(0, 100);
    const int size = length(random);
    const bool withAccent = coin(random) == 0; // about a third
    QByteArray name;
    name.reserve(size);
    while (name.size() < size) {
        if (withAccent && name.size() + 2 <= size && position(random) < 15) {
            name += accented[accent(random)];
            continue;
        }
        const bool upper = name.isEmpty() || name.endsWith(' ') || letter(random) < 3;
        if (!name.isEmpty() && !name.endsWith(' ') && name.size() + 1 < size && letter(random) == 0)
            name += ' ';
        else
            name += char((upper ? 'A' : 'a') + letter(random));
    }
    return name;
}

void generate(const QString &folder)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> birthYear(-800, 2000 - 95), lifetime(20, 95);
    QDir().mkpath(folder);
    for (const ArtistCategory category : AllCategories) {
        QByteArray text;
        for (int i = 0; i < LinesPerFile; ++i) {
            const int birth = birthYear(random);
            text += formatRecord(randomName(random), birth, birth + lifetime(random)) + "\r\n";
        }
        QFile file(folder + u'/' + listFileName(category));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
}

template <typename Prepare, typename Work>
double medianMs(Prepare &&prepare, Work &&work)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        prepare(run);
        QElapsedTimer timer;
        timer.start();
        work(run);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

template <typename Work>
double medianMs(Work &&work)
{
    return medianMs([](int) {}, std::forward<Work>(work));
}

void print(const char *name, double value)
{
    std::printf("%s: %.1f\n", name, value);
    std::fflush(stdout);
}

void core(const QString &folder)
{
    QDir::setCurrent(folder);
    constexpr qint32 Year = 1500;
    qsizetype hits = 0;

    const double year = medianMs([&](int) {
        ResultLists results;
        ShowContemporaries({Year, Year}, results);
        hits = 0;
        for (const ResultList &list : results)
            hits += list.size();
    });
    print("core_year_query_ms", year);

    const QStringList files = [] {
        QStringList names;
        for (const ArtistCategory category : AllCategories)
            names.append(listFileName(category));
        return names;
    }();
    const QString script = QStringLiteral("{ b = $2 + 0; d = $3 + 0; if (d == y || (b <= y && y <= d)) "
                                          "print $1 \" \" $2 \"-\" $3 }");
    const double awk = medianMs([&](int) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("awk"),
                      QStringList{QStringLiteral("-F;"), QStringLiteral("-v"), QStringLiteral("y=%1").arg(Year), script}
                          + files);
        process.waitForFinished(-1);
    });
    print("awk_year_query_ms", awk);
    print("core_vs_awk", awk / year);

    const NameList names = LoadNames(ArtistCategory::Authors);
    const QByteArray artist = names[names.size() / 2].toByteArray();
    print("core_artist_query_ms", medianMs([&](int) {
              ResultLists results;
              ShowForArtist(ArtistCategory::Authors, artist, results);
          }));

    print("core_load_names_ms", medianMs([&](int) {
              for (const ArtistCategory category : AllCategories)
                  LoadNames(category);
          }));

    // Inserts run on copies, so the generated lists stay as they are.
    const QString unsorted = QStringLiteral("Insert-unsorted.txt");
    const QString sorted = QStringLiteral("Insert-sorted.txt");
    QFile::remove(sorted);
    QFile::copy(listFileName(ArtistCategory::Painters), sorted);
    InsertRecord(sorted, "Sorting run", 1, 2);
    print("core_insert_sorted_ms", medianMs([&](int run) {
              const QByteArray name = "Inserted " + QByteArray::number(run);
              InsertRecord(sorted, name, 1400, 1460);
          }));
    print("core_insert_unsorted_ms",
          medianMs(
              [&](int) {
                  QFile::remove(unsorted);
                  QFile::copy(listFileName(ArtistCategory::Painters), unsorted);
              },
              [&](int) { InsertRecord(unsorted, "Inserted", 1400, 1460); }));
    QFile::remove(sorted);
    QFile::remove(unsorted);
    std::fprintf(stderr, "(year %d: %lld hits; collation locale %s)\n", Year, static_cast<long long>(hits),
                 qPrintable(LineCollator::userCollationLocale().name()));
}

double runMs(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(arguments.join(u' ')));
    return double(timer.nsecsElapsed()) / 1e6;
}

void cli(const QString &folder, const QString &relativeProgram)
{
    const QString data = QDir(folder).absolutePath();
    const QString program = QFileInfo(relativeProgram).absoluteFilePath();
    std::vector<double> times;
    const auto median = [&] {
        std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
        const double value = times[times.size() / 2];
        times.clear();
        return value;
    };

    for (int run = 0; run < Runs; ++run)
        times.push_back(runMs(program, {QStringLiteral("--version")}));
    const double start = median();
    print("cli_process_start_ms", start);
    for (int run = 0; run < Runs; ++run)
        times.push_back(
            runMs(program, {QStringLiteral("--dir"), data, QStringLiteral("year"), QStringLiteral("1500")}));
    const double year = median();
    print("cli_year_query_ms", year);
    // The same query in this process, to tell what the command line adds beyond starting up.
    QDir::setCurrent(data);
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        ResultLists results;
        ShowContemporaries({1500, 1500}, results);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double core = median();
    std::printf("cli_year_vs_core_plus_start: %.2f\n", year / (1.5 * core + start)); // at most 1 is the aim

    // 100,000 new artists as a spreadsheet would export them, into a 100,000-line list.
    QTemporaryDir work;
    std::mt19937 random(1815);
    std::uniform_int_distribution<int> birthYear(-800, 1905), lifetime(20, 95);
    QByteArray csv = "name,birth,death\n";
    for (int i = 0; i < LinesPerFile; ++i) {
        const int birth = birthYear(random);
        csv += '"' + randomName(random) + " " + QByteArray::number(i) + "\"," + QByteArray::number(birth) + ','
            + QByteArray::number(birth + lifetime(random)) + '\n';
    }
    QFile file(work.filePath(QStringLiteral("new.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        qFatal("cannot write the import file");
    file.close();
    for (int run = 0; run < Runs; ++run) {
        QFile::remove(work.filePath(QStringLiteral("Poets.txt")));
        QFile::copy(data + QStringLiteral("/Poets.txt"), work.filePath(QStringLiteral("Poets.txt")));
        times.push_back(runMs(
            program,
            {QStringLiteral("--dir"), work.path(), QStringLiteral("import"), QStringLiteral("poet"), file.fileName()}));
    }
    print("cli_import_ms", median());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"generate") {
        generate(args[2]);
        return 0;
    }
    if (args.size() == 3 && args[1] == u"core") {
        core(args[2]);
        return 0;
    }
    if (args.size() == 4 && args[1] == u"cli") {
        cli(args[2], args[3]);
        return 0;
    }
    std::fprintf(stderr, "usage: velmora_bench generate DIR | core DIR\n");
    return 2;
}
