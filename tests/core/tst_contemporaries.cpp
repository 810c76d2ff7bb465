// SPDX-License-Identifier: GPL-3.0-or-later
// The contemporaries query: the inclusion tests, the result lines, and failures part-way.
#include "Contemporaries.h"
#include "ListFileError.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "ScanTestSupport.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

namespace {

// Every list file gets the same records, so the two inclusion tests can be compared side by side.
void writeEveryList(const QString &fixture)
{
    for (const ArtistCategory category : AllCategories)
        QVERIFY(QFile::copy(fixture, listFileName(category)));
}

// A list of 1.2 MB, big enough to be searched for an artist in two halves: top first, then
// record with its line starting shift bytes after the middle, and fill lines around them.
QByteArray listAroundMiddle(const QByteArray &top, const QByteArray &record, int shift)
{
    constexpr int Half = 600'000;
    const auto fill = [](qsizetype size) {
        QByteArray text;
        while (size - text.size() >= 24)
            text += "Other;3;4;\r\n";
        return text + QByteArray(size - text.size() - 6, 'p') + ";1;2;\n";
    };
    const QByteArray before = top + fill(Half + shift - top.size());
    return before + record + fill(2 * Half - before.size() - record.size());
}

} // namespace

class TestContemporaries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void inclusion_data();
    void inclusion();
    void yearQuery_data();
    void yearQuery();
    void artistQuery_data() { addPathRows(); }
    void artistQuery();
    void unknownArtistGivesYearZero_data() { addPathRows(); }
    void unknownArtistGivesYearZero();
    void missingFileStopsAtItsCategory_data() { addPathRows(); }
    void missingFileStopsAtItsCategory();
    void fillAllReadsEveryReadableList_data() { addPathRows(); }
    void fillAllReadsEveryReadableList();
    void artistSpanIsTheLastRecordNamed_data();
    void artistSpanIsTheLastRecordNamed();
    void listsGivenInTurn_data();
    void listsGivenInTurn();
    void noListGivenFromOneThatCannotBeRead();

private:
    std::optional<WorkFolder> m_folder;
};

void TestContemporaries::init()
{
    QVERIFY(m_folder.emplace().isValid());
}

void TestContemporaries::cleanup()
{
    setScanPath(ScanPath::Best);
    m_folder.reset();
}

void TestContemporaries::inclusion_data()
{
    QTest::addColumn<YearSpan>("span");
    QTest::addColumn<qint32>("birth");
    QTest::addColumn<qint32>("death");
    QTest::addColumn<bool>("listed"); // Authors to Painters
    QTest::addColumn<bool>("listedPhotographer"); // Photographers

    QTest::newRow("inside") << YearSpan{120, 190} << 130 << 180 << true << true;
    QTest::newRow("born at end") << YearSpan{120, 190} << 190 << 240 << true << true;
    QTest::newRow("died at start") << YearSpan{120, 190} << 60 << 120 << true << true;
    QTest::newRow("spans all") << YearSpan{120, 190} << 100 << 200 << true << true;
    QTest::newRow("before") << YearSpan{120, 190} << 50 << 119 << false << false;
    QTest::newRow("after") << YearSpan{120, 190} << 191 << 250 << false << false;
    QTest::newRow("year of death") << YearSpan{250, 250} << 200 << 250 << true << true;
    QTest::newRow("year of birth") << YearSpan{200, 200} << 200 << 250 << true << true;
    QTest::newRow("birth after death") << YearSpan{250, 250} << 300 << 250 << true << false;
    QTest::newRow("death in span, born after it") << YearSpan{100, 200} << 300 << 150 << true << false;
    QTest::newRow("reversed span") << YearSpan{300, 200} << 100 << 250 << true << false;
    QTest::newRow("reversed span, no overlap") << YearSpan{300, 200} << 400 << 500 << false << false;
    QTest::newRow("missing death, year 0") << YearSpan{0, 0} << 120 << 0 << true << false;
    QTest::newRow("missing death, born before 0") << YearSpan{0, 0} << -5 << 0 << true << true;
    QTest::newRow("missing death, positive year") << YearSpan{150, 150} << 120 << 0 << false << false;
    QTest::newRow("negative years") << YearSpan{-44, -44} << -100 << -44 << true << true;
}

void TestContemporaries::inclusion()
{
    QFETCH(YearSpan, span);
    QFETCH(qint32, birth);
    QFETCH(qint32, death);
    QFETCH(bool, listed);
    QFETCH(bool, listedPhotographer);

    for (const ArtistCategory category : AllCategories) {
        const bool expected = category == ArtistCategory::Photographers ? listedPhotographer : listed;
        QCOMPARE(SpanMatchesLifetime(category, span, birth, death), expected);
    }
}

void TestContemporaries::yearQuery_data()
{
    QTest::addColumn<qint32>("year");
    QTest::addColumn<QByteArrayList>("authors");
    QTest::addColumn<QByteArrayList>("photographers");
    QTest::addColumn<ScanPath>("path");

    for (const auto &[path, pathName] : ScanPaths) {
        QTest::addRow("120, %s", pathName)
            << 120 << QByteArrayList{"Earlier 60-120", "Unreadable c.100-150", "Dup 100-200", "Dup 100-200"}
            << QByteArrayList{"Earlier 60-120", "Unreadable c.100-150", "Dup 100-200", "Dup 100-200"} << path;
        QTest::addRow("250, birth after death, %s", pathName)
            << 250 << QByteArrayList{"Reversed 300-250"} << QByteArrayList{} << path;
        QTest::addRow("0, unreadable years count as 0, %s", pathName)
            << 0 << QByteArrayList{"Missing death 120-", "Unreadable c.100-150"}
            << QByteArrayList{"Unreadable c.100-150"} << path;
        QTest::addRow("nobody, %s", pathName) << 5000 << QByteArrayList{} << QByteArrayList{} << path;
    }
}

void TestContemporaries::yearQuery()
{
    QFETCH(qint32, year);
    QFETCH(QByteArrayList, authors);
    QFETCH(QByteArrayList, photographers);
    QFETCH(ScanPath, path);
    setScanPath(path);

    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    ResultLists results;
    ShowContemporaries({year, year}, results);
    for (const ArtistCategory category : AllCategories) {
        const QByteArrayList &expected = category == ArtistCategory::Photographers ? photographers : authors;
        QCOMPARE(texts(results[std::size_t(categoryIndex(category))]), expected);
    }
}

void TestContemporaries::artistQuery()
{
    QFETCH(ScanPath, path);
    setScanPath(path);
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    QFile::remove(QStringLiteral("Poets.txt"));
    QVERIFY(QFile(QStringLiteral("Poets.txt")).open(QIODevice::WriteOnly)); // an empty list is no error

    ResultLists results;
    results[0].append(ResultLine("kept", "1", "2")); // the query appends; clearing is the caller's
    ShowForArtist(ArtistCategory::Authors, "Contemporary", results);

    // Contemporary lived 190 to 240: Dup dies at 200, Reversed's death 250 is outside, Earlier too.
    const QByteArrayList expected{"Contemporary 190-240", "Dup 100-200", "Dup 100-200"};
    QCOMPARE(texts(results[0]), QByteArrayList{"kept 1-2"} + expected);
    QVERIFY(results[1].isEmpty());
    QCOMPARE(texts(results[5]), expected);
    QCOMPARE(results[5][1].name(), QByteArrayView("Dup"));
    QCOMPARE(results[5][1].birth(), QByteArrayView("100"));
    QCOMPARE(results[5][1].death(), QByteArrayView("200"));
}

void TestContemporaries::unknownArtistGivesYearZero()
{
    QFETCH(ScanPath, path);
    setScanPath(path);
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    QCOMPARE(ContemporariesQuery().artistSpan(ArtistCategory::Authors, "augustine").fromYear, 0); // case-sensitive
    ResultLists byName, byYear;
    ShowForArtist(ArtistCategory::Authors, "Nobody", byName);
    ShowContemporaries({0, 0}, byYear);
    for (std::size_t i = 0; i < byName.size(); ++i)
        QCOMPARE(texts(byName[i]), texts(byYear[i]));
}

void TestContemporaries::missingFileStopsAtItsCategory()
{
    QFETCH(ScanPath, path);
    setScanPath(path);
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    QVERIFY(QFile::remove(QStringLiteral("Musicians.txt")));

    ResultLists results;
    QString message;
    try {
        ShowContemporaries({120, 120}, results);
    } catch (const ListFileError &error) {
        message = error.message();
    }
    QCOMPARE(message,
             QStringLiteral("Cannot open file \"%1\". No such file or directory")
                 .arg(QDir::current().absoluteFilePath(QStringLiteral("Musicians.txt"))));
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(results[i].size(), 4);
    for (std::size_t i = 3; i < 6; ++i)
        QVERIFY(results[i].isEmpty());
}

void TestContemporaries::fillAllReadsEveryReadableList()
{
    QFETCH(ScanPath, path);
    setScanPath(path);
    // One failure in each half of the lists, which are read two at a time.
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    QVERIFY(QFile::remove(QStringLiteral("Poets.txt")));
    QVERIFY(QFile::remove(QStringLiteral("Musicians.txt")));

    ResultLists results;
    const QueryFailures failures = ContemporariesQuery().fillAll({120, 120}, results);
    for (const ArtistCategory category : AllCategories) {
        const std::size_t index = std::size_t(categoryIndex(category));
        const bool missing = category == ArtistCategory::Poets || category == ArtistCategory::Musicians;
        QCOMPARE(failures[index].has_value(), missing);
        if (missing)
            QVERIFY(failures[index]->message().contains(listFileName(category)));
        QCOMPARE(results[index].size(), missing ? 0 : 4);
    }
}

void TestContemporaries::artistSpanIsTheLastRecordNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("first line") << QByteArray("Bach;1685;1750;\r\nX;1;2;\r\n") << QByteArray("Bach");
    QTest::newRow("last of three") << QByteArray("Bach;1;2;\nBach;3;4;\nBach;5;6;\nX;7;8;\n") << QByteArray("Bach");
    QTest::newRow("after a lone cr") << QByteArray("X;1;2;\rBach;3;4;\r") << QByteArray("Bach");
    QTest::newRow("end of a longer name") << QByteArray("J. Bach;1;2;\nJBach;3;4;\n") << QByteArray("Bach");
    QTest::newRow("in a later field") << QByteArray("X;Bach;4;\nBach;5;6;\nY;1;Bach;\n") << QByteArray("Bach");
    QTest::newRow("no semicolon after the name") << QByteArray("Bach\nBach;1\n") << QByteArray("Bach");
    QTest::newRow("after a nul") << QByteArray("Bach;1;2;\n\0Bach;3;4;\n", 21) << QByteArray("Bach");
    QTest::newRow("nul in its line") << QByteArray("Bach;1;2\0;\n", 11) << QByteArray("Bach");
    QTest::newRow("semicolon in the name") << QByteArray("A;B;1;2;\n") << QByteArray("A;B");
    QTest::newRow("empty name") << QByteArray("X;1;2;\n;3;4;\nnone\n") << QByteArray("");
    QTest::newRow("case differs") << QByteArray("bach;1;2;\n") << QByteArray("Bach");
    QTest::newRow("in the second piece") << QByteArray("Bach;1;2;\r\n") + QByteArray("Other;3;4;\r\n").repeated(20000)
            + "Bach;5;6;\r\n" << QByteArray("Bach");

    // Lists searched in two halves at once.
    const QByteArray top = "Bach;1;2;\n";
    QTest::newRow("halves: line at the middle") << listAroundMiddle(top, "Bach;5;6;\n", 0) << QByteArray("Bach");
    QTest::newRow("halves: line after the middle") << listAroundMiddle(top, "Bach;5;6;\n", 1) << QByteArray("Bach");
    QTest::newRow("halves: line across the middle") << listAroundMiddle(top, "Bach;5;6;\n", -1) << QByteArray("Bach");
    QTest::newRow("halves: name past the middle, line before it")
        << listAroundMiddle(top, "Other;5;6;\nBach;7;8;\n", -3) << QByteArray("Bach");
    QTest::newRow("halves: longer name across the middle") << listAroundMiddle(top, "JBach;5;6;\n", -2) << QByteArray("Bach");
    QTest::newRow("halves: only in the first") << listAroundMiddle(top, "Other;5;6;\n", 0) << QByteArray("Bach");
    QTest::newRow("halves: nul in the first")
        << listAroundMiddle(QByteArray("Bach;1;2;\n\0\n", 12), "Bach;5;6;\n", 0) << QByteArray("Bach");
    QTest::newRow("halves: nul at the middle")
        << listAroundMiddle(top, QByteArray("\0\nBach;5;6;\n", 12), 0) << QByteArray("Bach");
    QTest::newRow("halves: nul after the name")
        << listAroundMiddle(top, QByteArray("Bach;5;6;\n\0Bach;7;8;\n", 20), 0) << QByteArray("Bach");
}

void TestContemporaries::artistSpanIsTheLastRecordNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, name);
    QVERIFY(writeAll(listFileName(ArtistCategory::Authors), bytes));

    const RecordFields last = lastRecordNamed(bytes, name);
    const YearSpan span = ContemporariesQuery().artistSpan(ArtistCategory::Authors, name);
    QCOMPARE(span.fromYear, yearValue(last.birth));
    QCOMPARE(span.toYear, yearValue(last.death));
}

void TestContemporaries::listsGivenInTurn_data()
{
    QTest::addColumn<bool>("artist");
    QTest::newRow("artist") << true;
    QTest::newRow("year") << false;
}

void TestContemporaries::listsGivenInTurn()
{
    // Lists of other lengths, so that they take other times to scan.
    for (const ArtistCategory category : AllCategories) {
        QByteArray text;
        for (int i = 0; i < 3000 / (categoryIndex(category) + 1); ++i)
            text += "Name " + QByteArray::number(i) + ';' + QByteArray::number(1000 + i % 400) + ';'
                + QByteArray::number(1040 + i % 400) + ";\n";
        QFile list(listFileName(category));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(text + "Chosen;1200;1250;\n");
    }
    QFETCH(bool, artist);
    const auto ask
        = [artist](ContemporariesQuery &query, const ContemporariesQuery::ListReady &ready) -> const QueryAnswer & {
        return artist ? query.artistAnswer(ArtistCategory::Painters, "Chosen", ready) : query.yearAnswer(1210, ready);
    };
    ContemporariesQuery plain;
    const QueryAnswer expected = ask(plain, {});

    ContemporariesQuery inTurn;
    std::vector<ArtistCategory> given;
    bool asExpected = true;
    const QThread *const self = QThread::currentThread();
    const QueryAnswer &answer = ask(inTurn, [&](ArtistCategory category, const QueryAnswer &sofar) {
        asExpected = asExpected && QThread::currentThread() == self && sofar.kind == expected.kind
            && sofar.span.fromYear == expected.span.fromYear && sofar.span.toYear == expected.span.toYear;
        // This list and every one before it are there whole.
        for (const ArtistCategory before : AllCategories) {
            if (categoryIndex(before) <= categoryIndex(category))
                asExpected = asExpected && texts(sofar.hits(before)) == texts(expected.hits(before));
        }
        given.push_back(category);
    });
    QCOMPARE(given, std::vector<ArtistCategory>(AllCategories.begin(), AllCategories.end()));
    QVERIFY(asExpected);
    for (const ArtistCategory category : AllCategories) {
        QVERIFY(!texts(expected.hits(category)).isEmpty());
        QCOMPARE(texts(answer.hits(category)), texts(expected.hits(category)));
    }
    QCOMPARE(answer.artist.bytes(), expected.artist.bytes());
}

void TestContemporaries::noListGivenFromOneThatCannotBeRead()
{
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    QVERIFY(QFile::remove(QStringLiteral("Musicians.txt")));
    std::vector<ArtistCategory> given;
    ContemporariesQuery query;
    const QueryAnswer &answer
        = query.yearAnswer(120, [&](ArtistCategory category, const QueryAnswer &) { given.push_back(category); });
    QCOMPARE(
        given,
        (std::vector<ArtistCategory>{ArtistCategory::Authors, ArtistCategory::Poets, ArtistCategory::Playwrights}));
    QVERIFY(answer.failure(ArtistCategory::Musicians));
    QVERIFY(answer.failure(ArtistCategory::Musicians)->message().contains(QStringLiteral("Musicians.txt")));
    // The lists after it are read all the same, as without anyone to take them in turn.
    QCOMPARE(answer.hits(ArtistCategory::Photographers).size(), 4);
}

QTEST_GUILESS_MAIN(TestContemporaries)
#include "tst_contemporaries.moc"
