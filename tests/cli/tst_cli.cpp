// velmora-cli run as a user would: each command's output, messages and exit status.
#include "Contemporaries.h"
#include "ListEncoding.h"
#include "TestSupport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run cli(const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(VELMORA_CLI), args);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The results as the window's core gives them, in the command line's plain format.
QString coreText(const ResultLists &results)
{
    QString text;
    for (const ArtistCategory category : AllCategories) {
        if (category != ArtistCategory::Authors)
            text += u'\n';
        text += QLatin1StringView(categoryInfo(category).caption) + u'\n';
        for (const ResultLine &line : results[std::size_t(categoryIndex(category))])
            text += line.text() + u'\n';
    }
    return text;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void queriesMatchWindowCore();
    void unknownArtistSpansYearZero();
    void jsonOutput();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void dirOption();
    void add_data();
    void add();
    void importAddsAllSorted();
    void importBadRowChangesNothing();
    void importFromStandardInput();
    void exportRecords();
    void checkReportsEveryProblem();
    void checkCleanListsExitZero();

private:
    std::optional<WorkFolder> m_folder;
};

void TestCli::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
}

void TestCli::cleanup()
{
    m_folder.reset();
}

void TestCli::queriesMatchWindowCore()
{
    ResultLists byYear;
    ShowContemporaries({1820, 1820}, byYear);
    const Run year = cli({"year", "1820"});
    QCOMPARE(year.status, 0);
    QCOMPARE(year.out, coreText(byYear));
    QVERIFY(year.out.contains(QStringLiteral("Eug\u00e8ne Delacroix 1798-1863"))); // Windows-1252 in the file

    ResultLists byArtist;
    ShowForArtist(ArtistCategory::Musicians, "Anton\xc3\xadn Dvo\xc5\x99\xc3\xa1k", byArtist);
    const Run artist = cli({"artist", "musician", QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k")});
    QCOMPARE(artist.status, 0);
    QCOMPARE(artist.out, coreText(byArtist));

    // A name stored in Windows-1252 is found by its text, as the window finds it by its entry.
    const Run painter = cli({"artist", "Painters", QStringLiteral("Albrecht D\u00fcrer")});
    QVERIFY(painter.out.contains(QStringLiteral("Albrecht D\u00fcrer 1471-1528")));
    QVERIFY(painter.err.isEmpty());
}

void TestCli::unknownArtistSpansYearZero()
{
    ResultLists yearZero;
    ShowContemporaries({0, 0}, yearZero);
    const Run run = cli({"artist", "poet", "john keats"}); // names are matched exactly
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, coreText(yearZero));
    QVERIFY(run.err.contains(QStringLiteral("no artist named \"john keats\" in Poets.txt")));
}

void TestCli::jsonOutput()
{
    const Run run = cli({"year", "1850", "--json"});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.keys().size(), 6);
    const QJsonArray painters = object.value("Painters").toArray();
    QCOMPARE(painters.size(), 1);
    QCOMPARE(painters[0].toObject().value("name").toString(), QStringLiteral("Eug\u00e8ne Delacroix"));
    QCOMPARE(painters[0].toObject().value("birth").toString(), QStringLiteral("1798"));
    QVERIFY(run.out.indexOf("\"Authors\"") < run.out.indexOf("\"Photographers\"")); // category order
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"frob"} << "unknown command \"frob\"";
    QTest::newRow("unknown category") << QStringList{"artist", "dancer", "X"} << "unknown category \"dancer\"";
    QTest::newRow("not a year") << QStringList{"year", "12a"} << "\"12a\" is not a year";
    QTest::newRow("missing argument") << QStringList{"add", "poet", "Keats"} << "usage: velmora-cli add";
    QTest::newRow("unknown option") << QStringList{"year", "1800", "--xml"} << "Unknown option 'xml'";
    QTest::newRow("both formats") << QStringList{"export", "poet", "--csv", "--json"} << "choose one of";
    QTest::newRow("missing folder") << QStringList{"--dir", "/nonexistent/velmora", "check"} << "cannot work in";
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = cli(args);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

void TestCli::helpAndVersion()
{
    const Run help = cli({"--help"});
    QCOMPARE(help.status, 0);
    for (const char *command :
         {"year Y", "artist CATEGORY NAME", "add CATEGORY NAME BIRTH DEATH", "import", "export", "check"})
        QVERIFY2(help.out.contains(QLatin1StringView(command)), command);
    const Run importHelp = cli({"import", "--help"});
    QCOMPARE(importHelp.status, 0);
    QVERIFY(importHelp.out.contains("all or nothing"));
    const Run version = cli({"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("velmora-cli "));
}

void TestCli::dirOption()
{
    const QString lists = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder->previous()));
    const Run before = cli({"--dir", lists, "year", "1800"});
    const Run after = cli({"year", "1800", "--dir", lists});
    QCOMPARE(before.status, 0);
    QVERIFY(before.out.contains("Jane Austen 1775-1817"));
    QCOMPARE(after.out, before.out);
}

void TestCli::add_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("poets");

    const QByteArray before = "John Keats;1795;1821;\r\nLord Byron;1788;1824;\r\n";
    QTest::newRow("inserted, trimmed, sorted")
        << QStringList{"add", "Poets", "  Alexander Pope ", "1688", "1744"} << 0
        << "Record for Alexander Pope successfully inserted" << QByteArray("Alexander Pope;1688;1744;\r\n") + before;
    QTest::newRow("already there, other case") << QStringList{"add", "poet", "JOHN KEATS", "1795", "1821"} << 0
                                               << "Record for JOHN KEATS successfully inserted" << before;
    QTest::newRow("empty year") << QStringList{"add", "poet", "Sappho", " ", "-570"} << 1
                                << "You must enter a name, a birth year, and a death year." << QByteArray("unchanged");
    QTest::newRow("semicolon") << QStringList{"add", "poet", "A;B", "1", "2"} << 1
                               << "A name cannot contain a semicolon or a line break." << QByteArray("unchanged");
    QTest::newRow("years before 1") << QStringList{"add", "poet", "Sappho", "-630", "-570"} << 0
                                    << "Record for Sappho successfully inserted"
                                    << before + QByteArray("Sappho;-630;-570;\r\n");
    QTest::newRow("not a year") << QStringList{"add", "poet", "Ovid", "-43", "17 AD"} << 1
                                << "The Year of Death must be a whole number" << QByteArray("unchanged");
}

void TestCli::add()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QByteArray, poets);
    const QByteArray before = readAll("Poets.txt");
    const Run run = cli(args);
    QCOMPARE(run.status, status);
    QVERIFY2((status == 0 ? run.out : run.err).contains(message), qPrintable(run.out + run.err));
    QCOMPARE(readAll("Poets.txt"), poets == "unchanged" ? before : poets);
}

void TestCli::importAddsAllSorted()
{
    // A spreadsheet export: byte-order mark, a header naming the columns in another order,
    // quoted fields with separators and quotes inside.
    QVERIFY(writeAll("new.csv",
                     "\xef\xbb\xbf"
                     "born,died,name\r\n"
                     "1797,1851,\"Shelley, Mary\"\r\n"
                     "1795,1821,John Keats\r\n"
                     "1803,1882,\"Ralph \"\"Waldo\"\" Emerson\"\r\n"
                     "\r\n"
                     "1803,1882,\"Ralph \"\"Waldo\"\" Emerson\"\r\n"));
    const Run run = cli({"import", "poet", "new.csv"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("Records added to Poets.txt: 2; already there: 2.\n"));
    QCOMPARE(readAll("Poets.txt"),
             QByteArray("John Keats;1795;1821;\r\nLord Byron;1788;1824;\r\n"
                        "Ralph \"Waldo\" Emerson;1803;1882;\r\nShelley, Mary;1797;1851;\r\n"));
}

void TestCli::importBadRowChangesNothing()
{
    QVERIFY(writeAll("new.tsv",
                     "Mary Shelley\t1797\t1851\n"
                     "Bad;Name\t1\t2\n"
                     "Walt Whitman\t1819\n"
                     "Emily Dickinson\t1830\tc.1886\n"
                     "Robert Burns\t1759\t1796\n"));
    const QByteArray before = readAll("Poets.txt");
    const Run run = cli({"import", "poet", "new.tsv"});
    QCOMPARE(run.status, 1);
    QCOMPARE(readAll("Poets.txt"), before);
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("velmora-cli: new.tsv:2: A name cannot contain a semicolon or a line break."));
    QCOMPARE(lines[1], QStringLiteral("velmora-cli: new.tsv:3: expected a name, a birth year and a death year"));
    QVERIFY(lines[2].startsWith(QStringLiteral("velmora-cli: new.tsv:4: The Year of Death must be")));
    QVERIFY(lines[3].contains(QStringLiteral("nothing imported")));
}

void TestCli::importFromStandardInput()
{
    // Semicolons as separators, no header, and Windows-1252 text: stored as UTF-8.
    const Run run = cli({"import", "painter", "-"},
                        "Claude Monet;1840;1926\nEdgar Degas;1834;1917\n\xc9lisabeth Vig\xe9"
                        "e Le Brun;1755;1842\n");
    QCOMPARE(run.status, 0);
    QCOMPARE(readAll("Painters.txt"),
             QByteArray("Albrecht D\xfcrer;1471;1528;\r\nClaude Monet;1840;1926;\r\n"
                        "Edgar Degas;1834;1917;\r\nEug\xe8ne Delacroix;1798;1863;\r\n"
                        "\xc3\x89lisabeth Vig\xc3\xa9"
                        "e Le Brun;1755;1842;\r\n"));
}

void TestCli::exportRecords()
{
    QVERIFY(writeAll("Poets.txt", "Keats;1795;1821;\r\n\"Odd\", name;c.1600;$10;\r\n"));
    const Run csv = cli({"export", "poet"});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.out,
             QStringLiteral("name,birth,death,birth_year,death_year\n"
                            "Keats,1795,1821,1795,1821\n"
                            "\"\"\"Odd\"\", name\",c.1600,$10,0,16\n"));
    const Run json = cli({"export", "Poets", "--json"});
    const QJsonArray records = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[1].toObject().value("name").toString(), QStringLiteral("\"Odd\", name"));
    QCOMPARE(records[1].toObject().value("deathYear").toInt(), 16);
}

void TestCli::checkReportsEveryProblem()
{
    QVERIFY(QFile::remove("Poets.txt"));
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/check/Poets.txt"), "Poets.txt"));
    for (const char *name : {"Authors.txt", "Musicians.txt", "Photographers.txt"})
        QVERIFY(QFile::remove(QLatin1StringView(name))); // unsorted fixtures; a missing list is no problem

    const Run run = cli({"check"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{
                 "Poets.txt:1: a byte-order mark starts the first name; save the file without one",
                 "Poets.txt:3: no final semicolon: the fields it does not end count as empty",
                 "Poets.txt:4: an empty name",
                 "Poets.txt:5: the birth year \"c.1265\" is not an integer; it counts as 0",
                 "Poets.txt:6: text after the third field is ignored: \"1832;\"",
                 "Poets.txt:7: the death year 1315 is before the birth year 1390",
                 QStringLiteral(
                     "Poets.txt:8: \"Bash\u014d\" is also on line 2; choosing it takes the years of its last line"),
                 "Poets.txt:10: a NUL byte ends the readable text here; everything after it is ignored",
                 "Poets.txt:2: out of the sorted order, the first of 3 such lines; the next insert sorts the file",
             }));
}

void TestCli::checkCleanListsExitZero()
{
    for (const ArtistCategory category : AllCategories)
        QVERIFY(QFile::remove(listFileName(category)));
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/check-clean.txt"), "Poets.txt"));
    const Run run = cli({"check"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
