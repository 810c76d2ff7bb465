// SPDX-License-Identifier: GPL-3.0-or-later
// A record's details on the command line: the options of add and edit that give them, the
// queries' and find's filters by tag and place, and the details' fields in JSON and CSV.
#include "Annotation.h"
#include "CliRun.h"
#include "Contemporaries.h"
#include "DetailedQuery.h"
#include "RandomLists.h"
#include "RecordDetails.h"
#include "RecordScanner.h"
#include "TestSupport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

// Runs the commands add, edit, check, export, chart, find and the queries on small lists in a
// scratch folder, and compares exit status, both output streams and the lists' bytes with what is
// expected. Before each test function, and before each row of its data, init() makes a fresh
// folder holding the fixture as Musicians.txt; cleanup() drops it, so one row's edits do not reach
// the next. Most tests pass through cli(), whose Run carries status, out and err, and read the
// list back afterwards. One test compares the detailed query with the plain one directly, through
// functions of the program. The tests share no state but the folder, the environment variable set
// in init() and the scan path, which its one user puts back.
class TestCliDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test pairs a slot with its table by name: the slot X runs once for each row that X_data
    // adds. Renaming one without the other leaves X without its data, and its QFETCH then fails.
    void addWritesTheDetails_data();
    void addWritesTheDetails();
    void editReplacesTheNamedParts_data();
    void editReplacesTheNamedParts();
    void editWritesOneEncoding_data();
    void editWritesOneEncoding();
    void addNotesTheLineWithOtherDetails();
    void moveKeepsEitherLinesDetails();
    void filters_data();
    void filters();
    void plainQueriesIgnoreTheDetails();
    void detailedQueryHasTheQuerysHits_data();
    void detailedQueryHasTheQuerysHits();
    void chartDrawsTheFilteredRecords();
    void jsonSchema();
    void csvSchema();

private:
    // Optional, so that the folder can be built anew in init() and destroyed in cleanup() while
    // the test object itself lives through the whole run.
    std::optional<WorkFolder> m_folder;
};

namespace {

// A relative name: it is resolved against the current directory, the same path that init() puts
// into VELMORA_DIR, so the tests and the commands they run must agree on that directory.
const QString Musicians = QStringLiteral("Musicians.txt");
const QString Poets = QStringLiteral("Poets.txt");

QByteArray fixture()
{
    // The macro must expand to a string literal, since the compiler joins it with the path after
    // it. The tests read the fixture from there but write their changes to the copy in the scratch
    // folder.
    return readAll(QStringLiteral(VELMORA_TEST_DATA "/details/Musicians.txt"));
}

// The names of a query's or find's text output, without headings and categories.
QStringList namesOf(const QString &out)
{
    // Takes the last word, the years, off each line: "Bach 1685-1750" gives "Bach". The cut is
    // made at the last blank, so a name of several words stays whole.
    QStringList names;
    for (QString line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // A line that ends with a bracketed category loses it first; otherwise the last blank
        // would be the one before the bracket and the years would stay in the name.
        if (line.endsWith(u')'))
            line.truncate(line.lastIndexOf(u" ("));
        // A line without a blank gives -1 and is skipped, which is how one-word headings drop out.
        // A blank at position 0 would leave an empty name and is skipped too.
        if (const qsizetype blank = line.lastIndexOf(u' '); blank > 0)
            names.append(line.first(blank));
    }
    return names;
}

} // namespace

void TestCliDetails::init()
{
    // A failure here makes Qt Test pass over the test function, so no test runs against a folder
    // that could not be made.
    QVERIFY(m_folder.emplace().isValid());
    // Read after the folder is made, not before: the variable has to name the directory in which
    // the lists are written next.
    qputenv("VELMORA_DIR", QDir::currentPath().toUtf8());
    QVERIFY(writeAll(Musicians, fixture()));
}

void TestCliDetails::cleanup()
{
    // Destroys the folder object at the end of the row, before init() builds the next one, so two
    // never exist side by side.
    m_folder.reset();
}

void TestCliDetails::addWritesTheDetails_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("written"); // the line's text after "Eyck;1390;1441;"; for a refusal, empty
    QTest::addColumn<QString>("message"); // how standard error begins

    // For rows that succeed without a word on standard error: the empty message is compared whole,
    // so an unexpected warning fails the row. A row that expects a warning has to be added with
    // newRow directly.
    const auto row = [](const char *name, const QStringList &options, const QByteArray &written) {
        QTest::newRow(name) << options << 0 << written << QString();
    };
    // The empty second column is not looked at for a refusal; the test checks instead that no list
    // was written.
    const auto refused = [](const char *name, const QStringList &options, int status, const QString &message) {
        QTest::newRow(name) << options << status << QByteArray() << message;
    };
    row("none", {}, "");
    row("about", {"--born-about", "1390"}, "born about 1390;");
    row("before and after", {"--born-before", "1395", "--died-after", "1440"}, "born before 1395 | died after 1440;");
    row("between, two words", {"--born-between", "1385", "1395"}, "born between 1385 and 1395;");
    // The value after "=" holds one year, so the next word is taken as the second; together they
    // read as the two-word form does.
    row("between after =", {"--died-between=1440", "1441"}, "died between 1440 and 1441;");
    // Both years after "=" take no further word.
    row("between, both after =", {"--died-between=1440 1441"}, "died between 1440 and 1441;");
    // The blanks before and between the two years do not count. The value is complete with 1395,
    // so --note is read as an option of its own and not as a year.
    row("between, both after =, an option after", {"--born-between= 1385  1395", "--note", "n"},
        "born between 1385 and 1395 | note n;");
    // A date the year fields do not fit is written with a warning, as check reports it.
    QTest::newRow("a year before 1 as the year fields count")
        << QStringList{"--born-about", "-800"} << 0 << "born about 800 BC;"_ba
        << u"velmora-cli: warning: Poets.txt: the birth year 1390 does not fit the date of birth in the details: "
           "about 800 BC\n"_s;
    // A date may stop at the month: 1441-07 is kept as given and not filled up to a day.
    row("full dates", {"--born-on", "1390-03-21", "--died-on", "1441-07"}, "born 1390-03-21 | died 1441-07;");
    // The EDTF mark "~" means approximate, so 1390~ is written with the same words as --born-about
    // 1390.
    row("a date in EDTF, written in words", {"--born-on", "1390~"}, "born about 1390;");
    // The date and place of one event come from separate options, in whatever order, and are
    // joined in one part: "died 1441-07-09 in Bruges". A place alone makes a part as well.
    row("places", {"--place-of-birth", "Maaseik", "--place-of-death", "Bruges", "--died-on", "1441-07-09"},
        "born in Maaseik | died 1441-07-09 in Bruges;");
    row("flourished A-B", {"--flourished", "1422-1441"}, "flourished 1422 to 1441;");
    row("flourished in words", {"--flourished", "about 1422 to 1441"}, "flourished about 1422 to 1441;");
    row("flourished one year", {"--flourished", "1422"}, "flourished 1422;");
    // The lists' numbers, or the details' EDTF: a leading 0 and a month are EDTF's.
    row("flourished before AD 1 as the year fields count", {"--flourished", "-800--701"},
        "flourished 800 BC to 701 BC;");
    // EDTF has a year 0, which is 1 BC, so -0799 is 800 BC, while the plain number -800 above
    // means 800 BC directly. The leading 0 tells the two counts apart.
    row("flourished in EDTF before AD 1", {"--flourished", "-0799"}, "flourished 800 BC;");
    row("flourished a month", {"--flourished", "1422-03"}, "flourished 1422-03;");
    // The 12 could be the short end of a range as well as a month; the month wins, though no
    // leading 0 marks it as in 1422-03.
    row("flourished a month, December", {"--flourished", "1422-12"}, "flourished 1422-12;");
    row("flourished from a month", {"--flourished", "1422-03/1441"}, "flourished 1422-03 to 1441;");
    // Repeated options add up in the order given. The tags share one part and are set apart by
    // commas, so a comma inside a tag is written as "\,"; each link gets a part of its own.
    row("tags and links, repeated",
        {"--tag", "early netherlandish", "--link", "https://example.org/eyck", "--tag", "Flemish, Bruges", "--link",
         "http://example.org/e?a=1"},
        "tags early netherlandish, Flemish\\, Bruges | link https://example.org/eyck | link http://example.org/e?a=1;");
    // The C++ literal doubles the backslashes: the typed text has one, the written line has two.
    // Bar, semicolon and backslash are escaped because they have a meaning in the line; the comma
    // is left alone, as a note is not a list.
    row("a note escaped", {"--note", "a | b ; c \\ d, e"}, "note a \\| b \\; c \\\\ d, e;");
    // The options come as note, tag, birth and are written as birth, tags, note, so the order on
    // the command line leaves no trace in the list.
    row("in the order the lists write", {"--note", "n", "--tag", "t", "--born-about", "1390"},
        "born about 1390 | tags t | note n;");
    // What --detail gives is read and written anew, not copied: the parts change places, "circa"
    // becomes "about" and the closing semicolon is added.
    row("detail without its semicolon", {"--detail", "tags b | born circa 1390"}, "born about 1390 | tags b;");
    // The text ends in an escaped semicolon, which belongs to the note, and a bare one, which
    // closes the details. Taking the first for the end would cut the note and leave a stray
    // backslash.
    row("detail with its semicolon", {"--detail", "note x \\;;"}, "note x \\;;");

    // Status 2 stands for a command line that is itself wrong: a value that is no year, a missing
    // or surplus value, options that exclude each other. The rows from year 0 on expect 1: their
    // options are well formed, but the details they give are refused.
    refused("not a year", {"--born-about", "c.1390"}, 2, "velmora-cli: --born-about: \"c.1390\" is not a year\n");
    refused("between without its second year", {"--born-between", "1385"}, 2,
            "velmora-cli: option --born-between needs a value A B\n");
    refused("between, three words after =", {"--born-between=1385 1390 1395"}, 2,
            "velmora-cli: option --born-between needs a value A B\n");
    // The two options would both set the date of birth. They are refused together, rather than the
    // later one silently winning.
    refused("two dates of one birth", {"--born-about", "1390", "--born-before", "1395"}, 2,
            "velmora-cli: give one of --born-about, --born-before, --born-after, --born-between and --born-on\n");
    refused("detail beside a part", {"--detail", "tags a", "--note", "n"}, 2,
            "velmora-cli: --detail gives all the details; leave out the options of their parts\n");
    refused("year 0", {"--born-about", "0"}, 1, "velmora-cli: the details cannot be written: there is no year 0");
    refused("a day the month does not have", {"--born-on", "1390-02-30"}, 1, "velmora-cli: --born-on: \"1390-02-30\"");
    // Only the beginning of the message is given, as for the other refusals, so the reason that
    // follows the colon is left open here.
    refused("a range the wrong way round", {"--born-between", "1395", "1385"}, 1,
            "velmora-cli: the details cannot be written: ");
    refused("no http link", {"--link", "ftp://example.org"}, 1,
            "velmora-cli: the details cannot be written: a link begins with https:// or http://\n");
    refused("a blank at a text's end", {"--note", "n "}, 1,
            "velmora-cli: the details cannot be written: the text \"n \" begins or ends with a blank\n");
    refused("a control character", {"--tag", "a\tb"}, 1,
            "velmora-cli: the details cannot be written: a text holds a control character\n");
    refused("detail that cannot be read", {"--detail", "tags"}, 1,
            "velmora-cli: --detail: the details cannot be read: nothing follows \"tags\"\n");
    refused("flourished that cannot be read", {"--flourished", "early"}, 1, "velmora-cli: --flourished: \"early\"");
}

void TestCliDetails::addWritesTheDetails()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QByteArray, written);
    QFETCH(QString, message);
    // The same name and years serve all the rows, so that they differ in their options alone. The
    // years 1390 and 1441 are what the birth and death dates in the table are held against.
    const Run run = cli(QStringList{"add", "poet", "Eyck", "1390", "1441"} + options);
    QCOMPARE(run.status, status);
    if (status != 0) {
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // init() writes no Poets.txt, so a refusal that came after the list was opened for writing
        // would show as a file that now exists.
        QVERIFY(!QFileInfo::exists(Poets));
        return;
    }
    // Compared whole, where a refusal is compared by its beginning: on success the message is
    // either empty or the complete warning.
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QStringLiteral("Record for Eyck successfully inserted\n"));
    // The file did not exist before, so its whole content is the one new line, ended with CR and
    // LF.
    QCOMPARE(readAll(Poets), "Eyck;1390;1441;" + written + "\r\n");
    // What is written reads back as written: check finds nothing but what the warning said.
    QCOMPARE(cli({"check"}).out.contains(u"Poets.txt"), !message.isEmpty());
}

void TestCliDetails::editReplacesTheNamedParts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("after"); // the Musicians' line now; for a refusal, the line as it was
    QTest::addColumn<QString>("said"); // standard output, or how standard error begins

    // This has to be the fixture's line byte for byte. The test finds it in the file by its text,
    // and if it differed, the replacement would change nothing and the row would expect an
    // untouched list.
    const QByteArray bach = "Bach;1685;1750;born 1685-03-21 in Eisenach | died 1750-07-28 in Leipzig | tags "
                            "baroque, german | link https://en.wikipedia.org/wiki/Johann_Sebastian_Bach;";
    // "sometime" is no date, so these details cannot be read. The rows with this line show which
    // edits need the old details and which can do without them.
    const QByteArray odd = "Odd;1700;1760;born sometime;";
    // replace() changes the byte array it is called on, so each row works on a copy and leaves the
    // shared line as it is.
    QTest::newRow("the fields alone keep the details")
        << bach << QStringList{"--death", "1751"} << 0 << QByteArray(bach).replace(";1750;", ";1751;")
        << "Changed Bach 1685-1750 in Musicians.txt to Bach 1685-1751\n";
    QTest::newRow("tags replace the tags")
        << bach << QStringList{"--tag", "lutheran"} << 0 << QByteArray(bach).replace("baroque, german", "lutheran")
        << "Changed the details of Bach 1685-1750 in Musicians.txt\n";
    QTest::newRow("the birth's date, its place stays")
        << bach << QStringList{"--born-about", "1685"} << 0
        << QByteArray(bach).replace("born 1685-03-21 in", "born about 1685 in")
        << "Changed the details of Bach 1685-1750 in Musicians.txt\n";
    // An empty value is different from an option left out: it removes the part. With
    // --place-of-death "" the text "died 1750-07-28 in Leipzig" keeps its date and loses " in
    // Leipzig"; the link part goes altogether.
    QTest::newRow("an empty value leaves a part out")
        << bach << QStringList{"--place-of-death", "", "--link", ""} << 0
        << "Bach;1685;1750;born 1685-03-21 in Eisenach | died 1750-07-28 | tags baroque, german;"_ba
        << "Changed the details of Bach 1685-1750 in Musicians.txt\n";
    QTest::newRow("a note added") << "Plain;1700;1760;"_ba << QStringList{"--note", "n"} << 0
                                  << "Plain;1700;1760;note n;"_ba
                                  << "Changed the details of Plain 1700-1760 in Musicians.txt\n";
    QTest::newRow("detail gives them whole")
        << bach << QStringList{"--detail", "note n"} << 0 << "Bach;1685;1750;note n;"_ba
        << "Changed the details of Bach 1685-1750 in Musicians.txt\n";
    QTest::newRow("an empty detail leaves them all out")
        << bach << QStringList{"--detail", ""} << 0 << "Bach;1685;1750;"_ba
        << "Changed the details of Bach 1685-1750 in Musicians.txt\n";
    // Removing a note that is not there leaves the line equal to the old one, which is a success
    // with its own message and not a refusal.
    QTest::newRow("the same details again")
        << "Plain;1700;1760;"_ba << QStringList{"--note", ""} << 0 << "Plain;1700;1760;"_ba
        << "Nothing to change: Plain 1700-1760 in Musicians.txt\n";
    // Changing one part means reading the others in order to keep them, so this edit is refused
    // and the line stays, broken details and all.
    QTest::newRow("details that cannot be read, a part given")
        << odd << QStringList{"--tag", "a"} << 1 << odd
        << "velmora-cli: the record's details cannot be read (\"sometime\" is not a date";
    // Given whole, the details need nothing from the old ones, so this is the way to mend a line
    // that cannot be read.
    QTest::newRow("details that cannot be read, given whole")
        << odd << QStringList{"--detail", "born after 1699"} << 0 << "Odd;1700;1760;born after 1699;"_ba
        << "Changed the details of Odd 1700-1760 in Musicians.txt\n";
    // The new year of death is valid by itself, but it is not written either: an edit is done
    // whole or not at all.
    QTest::newRow("refused details change nothing")
        << bach << QStringList{"--death", "1751", "--link", "mailto:x"} << 1 << bach
        << "velmora-cli: the details cannot be written: a link begins with https:// or http://\n";
}

void TestCliDetails::editReplacesTheNamedParts()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QByteArray, after);
    QFETCH(QString, said);
    const QByteArray before = fixture();
    // The record is looked up by the name in the line, the text before the first semicolon, so a
    // row need not give it again.
    const QString name = QString::fromUtf8(line.first(line.indexOf(';')));
    const Run run = cli(QStringList{"edit", "musician", name} + options);
    QCOMPARE(run.status, status);
    QVERIFY2((status == 0 ? run.out : run.err).startsWith(said), qPrintable(run.out + run.err));
    // The whole list is compared, so a change to a neighbouring line fails the row too. For a
    // refusal both texts are the same and the list must equal the fixture.
    QCOMPARE(readAll(Musicians), QByteArray(before).replace(line, after));
}

// A line read as Windows-1252 that takes typed UTF-8 text is written all in UTF-8, so that it
// reads as one text; a line whose parts share an encoding keeps it.
void TestCliDetails::editWritesOneEncoding_data()
{
    // The lines are raw bytes: \xfc and \xe9 are ü and é in Windows-1252, \xc3\xbc and \xc3\xa9
    // the same letters in UTF-8. A hex escape swallows any hex digits after it, so take care which
    // letter follows one.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("after");

    // The typed ü goes in as two bytes of UTF-8, so the é in the untouched note must change from
    // \xe9 to \xc3\xa9; left as it was, the line would mix two encodings.
    QTest::newRow("a typed name, details kept")
        << "Durer;1471;1528;note caf\xe9;"_ba << QStringList{"--name", u"Dürer"_s}
        << "D\xc3\xbcrer;1471;1528;note caf\xc3\xa9;"_ba;
    QTest::newRow("a name kept, a typed note")
        << "D\xfcrer;1471;1528;"_ba << QStringList{"--note", u"café"_s}
        << "D\xc3\xbcrer;1471;1528;note caf\xc3\xa9;"_ba;
    QTest::newRow("a name kept, a typed tag beside kept details")
        << "D\xfcrer;1471;1528;note caf\xe9;"_ba << QStringList{"--tag", u"Nürnberg"_s}
        << "D\xc3\xbcrer;1471;1528;tags N\xc3\xbcrnberg | note caf\xc3\xa9;"_ba;
    QTest::newRow("a typed name, a whole detail")
        << "D\xfcrer;1471;1528;"_ba << QStringList{"--name", u"Dürer"_s, "--detail", u"note é"_s}
        << "D\xc3\xbcrer;1471;1528;note \xc3\xa9;"_ba;
    // The new year is plain ASCII, the same bytes in both encodings, so nothing forces the line
    // out of Windows-1252.
    QTest::newRow("Windows-1252 throughout stays so")
        << "D\xfcrer;1471;1528;note caf\xe9;"_ba << QStringList{"--death", "1529"}
        << "D\xfcrer;1471;1529;note caf\xe9;"_ba;
    // The typed name has no letter beyond ASCII, so it does not count as UTF-8 text and the note
    // keeps its single byte \xe9.
    QTest::newRow("an ASCII name beside Windows-1252 details")
        << "Durer;1471;1528;note caf\xe9;"_ba << QStringList{"--name", "Duerer"}
        << "Duerer;1471;1528;note caf\xe9;"_ba;
    QTest::newRow("UTF-8 throughout")
        << "D\xc3\xbcrer;1471;1528;note caf\xc3\xa9;"_ba << QStringList{"--name", u"Dürer"_s, "--death", "1529"}
        << "D\xc3\xbcrer;1471;1529;note caf\xc3\xa9;"_ba;
}

void TestCliDetails::editWritesOneEncoding()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, after);
    const QString painters = QStringLiteral("Painters.txt");
    // A line before and one after show that the edit rewrites its own line and leaves the
    // neighbours' bytes and line ends alone.
    QVERIFY(writeAll(painters, "Altdorfer;1480;1538;\r\n" + line + "\r\nEyck;1390;1441;\r\n"));
    // The name is given without its accent in all the rows, so the lookup also has to match
    // "Durer" with Dürer in either encoding.
    const Run run = cli(QStringList{"edit", "painter", "Durer"} + options);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(readAll(painters), "Altdorfer;1480;1538;\r\n" + after + "\r\nEyck;1390;1441;\r\n");
    QVERIFY(!cli({"check"}).out.contains(painters));
}

void TestCliDetails::addNotesTheLineWithOtherDetails()
{
    const QByteArray before = readAll(Musicians);
    // The name differs from the list's in letter case and the tag is one of several there; the
    // record still counts as present, and its details are not merged with the typed ones.
    const Run run = cli({"add", "musician", "bach", "1685", "1750", "--tag", "baroque"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("Record for bach already in Musicians.txt; nothing added\n"));
    // Standard output says that nothing was added, standard error why that may matter. In the
    // double semicolon the first ends the quoted line and the second belongs to the sentence.
    QCOMPARE(
        run.err,
        QStringLiteral("velmora-cli: note: its line there has other details: Bach;1685;1750;born 1685-03-21 in "
                       "Eisenach | died 1750-07-28 in Leipzig | tags baroque, german | link "
                       "https://en.wikipedia.org/wiki/Johann_Sebastian_Bach;; change them with velmora-cli edit\n"));
    QCOMPARE(readAll(Musicians), before);
    // The same line, details and all, is simply there.
    const Run same = cli({"add", "musician", "Plain", "1700", "1760"});
    // Neither the list's line nor the command has details, so there is no difference to note.
    QCOMPARE(same.err, QString());
    const Run none = cli({"add", "musician", "Plain", "1700", "1760", "--note", "n"});
    QCOMPARE(none.err,
             u"velmora-cli: note: its line there has no details: Plain;1700;1760;; give them with "
             "velmora-cli edit\n"_s);
    QCOMPARE(readAll(Musicians), before);
}

void TestCliDetails::moveKeepsEitherLinesDetails()
{
    // The other list's line of the record stays as it is, so a move that would lose the moved
    // line's details is refused; one whose details it would keep is done.
    QVERIFY(writeAll(Poets, "Bach;1685;1750;note a poet too;\r\n"));
    const QByteArray musicians = readAll(Musicians);
    const Run refused = cli({"edit", "musician", "Bach", "--type", "poet"});
    // Both lists are compared below, as a move touches two files: neither may have changed after
    // the refusal.
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err,
             u"velmora-cli: Record for Bach already in Poets.txt as \"Bach;1685;1750;note a poet too;\"; "
             "nothing changed\n"_s);
    QCOMPARE(readAll(Musicians), musicians);
    QCOMPARE(readAll(Poets), "Bach;1685;1750;note a poet too;\r\n"_ba);
    // With the details made the same, nothing is lost.
    const Run moved = cli({"edit", "musician", "Bach", "--type", "poet", "--detail", "note a poet too"});
    QCOMPARE(moved.status, 0);
    // Still one line: the record is taken out of Musicians.txt but not added to Poets.txt a second
    // time.
    QCOMPARE(readAll(Poets), "Bach;1685;1750;note a poet too;\r\n"_ba);
    QVERIFY(!readAll(Musicians).contains("Bach;"));
}

void TestCliDetails::filters_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("status");

    // 1745 lies within the years of six of the fixture's records, for example Bach's 1685 to 1750.
    // Each filter row then shows which of these six remain, in the list's order.
    const QStringList year{"year", "1745"};
    QTest::newRow("no filter") << year << QStringList{"Bach", "Handel", "Odd", "Plain", "Telemann", "Zelenka"} << 0;
    QTest::newRow("a tag, letter case ignored")
        << year + QStringList{"--tag", "BAROQUE"} << QStringList{"Bach", "Handel", "Zelenka"} << 0;
    // "baro" is part of a tag but not a tag. A query that finds nobody still ends with status 0,
    // while find ends with 1 in the row that passes nothing.
    QTest::newRow("a tag is a whole tag") << year + QStringList{"--tag", "baro"} << QStringList{} << 0;
    QTest::newRow("a tag with an escaped comma")
        << year + QStringList{"--tag", "german, later english"} << QStringList{"Handel"} << 0;
    // Handel has the tag Baroque as well, but his other tag is "german, later english", one tag
    // with a comma in it, so "german" does not match it and Bach alone is left.
    QTest::newRow("every tag given") << year + QStringList{"--tag", "baroque", "--tag", "german"} << QStringList{"Bach"}
                                     << 0;
    QTest::newRow("a place of death") << year + QStringList{"--place", "leipzig"} << QStringList{"Bach"} << 0;
    // Matches Louňovice pod Blaníkem: unlike a tag, a place may be given in part, and ň counts as
    // n.
    QTest::newRow("a part of a place, accents ignored")
        << year + QStringList{"--place", "lounovice"} << QStringList{"Zelenka"} << 0;
    QTest::newRow("a place of birth") << year + QStringList{"--place", "Magdeburg"} << QStringList{"Telemann"} << 0;
    QTest::newRow("tag and place") << year + QStringList{"--tag", "baroque", "--place", "dresden"}
                                   << QStringList{"Zelenka"} << 0;
    // Both places must occur in the record, but not in the same part: Handel was born in Halle and
    // died in London.
    QTest::newRow("every place given") << year + QStringList{"--place", "Halle", "--place", "London"}
                                       << QStringList{"Handel"} << 0;
    QTest::newRow("the artist query") << QStringList{"artist", "musician", "Homer", "--tag", "greek"}
                                      << QStringList{"Homer"} << 0;
    QTest::newRow("the artist query, other details")
        << QStringList{"artist", "musician", "Hildegard", "--place", "bermersheim"} << QStringList{"Hildegard"} << 0;
    // Telemann's name has an e too but lacks the tag, and Bach has the tag but no e: the search
    // text and the filter must both hold.
    QTest::newRow("find") << QStringList{"find", "e", "--tag", "baroque"} << QStringList{"Handel", "Zelenka"} << 0;
    QTest::newRow("find, none passes") << QStringList{"find", "bach", "--tag", "czech"} << QStringList{} << 1;
    // A value of blanks alone is refused as a wrong command line rather than taken as a filter
    // that lets everybody pass.
    QTest::newRow("an empty filter") << year + QStringList{"--place", " "} << QStringList{} << 2;
}

void TestCliDetails::filters()
{
    // Details that cannot be read (Odd's) pass no filter; no filter shows every record.
    QFETCH(QStringList, args);
    QFETCH(QStringList, names);
    QFETCH(int, status);
    const Run run = cli(args);
    QCOMPARE(run.status, status);
    QCOMPARE(namesOf(run.out), names);
    // The formats that show the details take the same filter.
    const Run json = cli(args + QStringList{"--json"});
    QCOMPARE(json.status, status);
    QStringList jsonNames;
    const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8());
    // The year query gives an object with a list for each category, find a plain array. For a
    // refusal the output is no JSON, the document is empty and both ways end in an empty array,
    // which matches the empty list of names.
    const QJsonArray records = document.isArray() ? document.array() : document.object().value("Musicians").toArray();
    for (const QJsonValue &record : records)
        jsonNames.append(record.toObject().value("name").toString());
    QCOMPARE(jsonNames, names);
}

void TestCliDetails::plainQueriesIgnoreTheDetails()
{
    // Without a filter, the text of each query is the same on the lists without their details.
    const QStringList queries[] = {{"year", "1745"}, {"year", "-750"}, {"artist", "musician", "Bach"}, {"find", "a"}};
    std::array<Run, std::size(queries)> annotated;
    // All the queries run before the list is overwritten below; after that the annotated answers
    // could no longer be had.
    for (std::size_t i = 0; i < std::size(queries); ++i)
        annotated[i] = cli(queries[i]);
    // Builds the same list without its details: each line is cut to its record part and ended with
    // CR and LF again. The empty piece that split() leaves after the last line end is skipped.
    QByteArray plain;
    for (const QByteArray &line : fixture().split('\n')) {
        if (!line.isEmpty())
            plain += recordPart(line).toByteArray() + "\r\n";
    }
    QVERIFY(writeAll(Musicians, plain));
    for (std::size_t i = 0; i < std::size(queries); ++i) {
        const Run run = cli(queries[i]);
        QCOMPARE(run.status, annotated[i].status);
        QCOMPARE(run.out, annotated[i].out);
        // Two empty outputs would be equal as well, so this keeps the comparison from passing on
        // queries that found nothing.
        QVERIFY(!run.out.isEmpty());
    }
}

void TestCliDetails::detailedQueryHasTheQuerysHits_data()
{
    QTest::addColumn<ScanPath>("path");
    QTest::addColumn<int>("year");

    // Two paths and four years make eight rows. The years lie on both sides of AD 1, and each must
    // give the same hits whichever way the lists are scanned.
    for (const ScanPath path : {ScanPath::Best, ScanPath::LineByLine}) {
        for (const int year : {-20, 1, 1750, 1900}) {
            QTest::addRow("%s, %d", path == ScanPath::Best ? "best path" : "line by line", year) << path << year;
        }
    }
}

// The query that keeps the details finds the query's hits, byte for byte and in order, on lists
// of every shape a hand can leave, and each hit's details are the rest of a line of its list.
void TestCliDetails::detailedQueryHasTheQuerysHits()
{
    QFETCH(ScanPath, path);
    QFETCH(int, year);
    RandomList random(25);
    QSet<QByteArray> lines;
    for (const ArtistCategory category : AllCategories) {
        const QByteArray list = random.list(3000);
        QVERIFY(writeAll(listFileName(category), list));
        // The line is a view into the list, which is gone at the end of the round, so the set
        // stores a copy of its bytes.
        forEachLine(list, [&](QByteArrayView line) { lines.insert(line.toByteArray()); });
    }
    // The path is a setting that outlasts this test. A failed QCOMPARE returns from the function
    // at once, so the guard and not a last statement puts it back.
    setScanPath(path);
    const auto pathBack = qScopeGuard([] { setScanPath(ScanPath::Best); });
    ContemporariesQuery query;
    const QueryAnswer &answer = query.yearAnswer(year);
    BufferConsole console;
    // An invocation without options gives a filter without conditions. The equal counts below rest
    // on this, as a filter that dropped a hit would break them.
    const Invocation invocation{console, {}, {}, {}};
    DetailedResults detailed;
    QVERIFY(fillDetailed({year, year}, DetailFilter(invocation), detailed, console));
    qsizetype withDetails = 0;
    for (const ArtistCategory category : AllCategories) {
        const ResultList &hits = answer.hits(category);
        const std::vector<DetailedHit> &kept = detailed.lists[std::size_t(categoryIndex(category))];
        // Comes before the loop because a failure leaves the function: past this line both lists
        // have the same length and one index serves both.
        QCOMPARE(qsizetype(kept.size()), hits.size());
        for (qsizetype i = 0; i < hits.size(); ++i) {
            const DetailedHit &hit = kept[std::size_t(i)];
            QCOMPARE(hit.name, hits[i].name().toByteArray());
            QCOMPARE(hit.birth, hits[i].birth().toByteArray());
            QCOMPARE(hit.death, hits[i].death().toByteArray());
            if (hit.details.isEmpty())
                continue;
            ++withDetails;
            // Puts the line together again from its parts and looks it up among the lines written.
            // This holds only if the details are the exact rest of a line, with no byte trimmed or
            // changed.
            QVERIFY2(lines.contains(hit.name + ';' + hit.birth + ';' + hit.death + ';' + hit.details),
                     hit.details.constData());
        }
    }
    // Hits without details are passed over above, so without this count the lookup might never
    // have run and the test would still pass.
    QVERIFY(withDetails > 0);
}

void TestCliDetails::chartDrawsTheFilteredRecords()
{
    // The chart program reads the same filters: the picture shows the names that pass.
    const Run run = cliProcess({"chart", "year", "1745", "--tag", "czech", "-o", "chart.svg"},
                               QStringLiteral("unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM"));
    // The program runs as a process of its own with the display variables unset, so the picture
    // has to be drawn without a screen and without a complaint about it.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QByteArray svg = readAll("chart.svg");
    QVERIFY(svg.contains("Zelenka"));
    QVERIFY(!svg.contains("Telemann"));
    QVERIFY(cliProcess({"chart", "year", "1745", "-o", "all.svg"}).status == 0);
    // Shows that Telemann is drawn when there is no filter, so his absence from the first picture
    // is the filter's doing. It also relies on the names being text in the SVG.
    QVERIFY(readAll("all.svg").contains("Telemann"));
}

void TestCliDetails::jsonSchema()
{
    const Run run = cli({"export", "musician", "--json"});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonArray records = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(records.size(), 9);
    // Keyed by name, so a second record of the same name would replace the first; the names looked
    // up here must be unique in the fixture.
    QHash<QString, QJsonObject> byName;
    for (const QJsonValue &record : records)
        byName.insert(record.toObject().value("name").toString(), record.toObject());

    // The former fields stay, the details' keys follow them.
    const QStringList keys{"name", "birth",      "death", "birthYear", "deathYear", "born",
                           "died", "flourished", "tags",  "links",     "note",      "unreadableDetails"};
    for (const QJsonObject &record : std::as_const(byName)) {
        // QJsonObject gives its keys sorted, whatever their order in the text, so the expected
        // keys are sorted as well. This proves which keys exist, not how they are ordered.
        QStringList sorted = keys;
        sorted.sort();
        QCOMPARE(record.keys(), sorted);
    }
    // The order of the keys is lost once the text is parsed, so it is checked in the text itself:
    // "born" comes directly after "deathYear".
    QVERIFY(run.out.contains(u"\"deathYear\": 1750, \"born\": {\"date\": \"1685-03-21\""));

    const QJsonObject bach = byName.value("Bach");
    QCOMPARE(
        bach.value("born").toObject(),
        (QJsonObject{{"date", "1685-03-21"}, {"precision", "exact"}, {"words", "1685-03-21"}, {"place", "Eisenach"}}));
    QCOMPARE(bach.value("tags").toArray(), (QJsonArray{"baroque", "german"}));
    QCOMPARE(bach.value("links").toArray(), (QJsonArray{"https://en.wikipedia.org/wiki/Johann_Sebastian_Bach"}));
    // isNull() is true for a key that is present with the value null; a missing key would be
    // undefined and fail here.
    QVERIFY(bach.value("note").isNull());
    QVERIFY(bach.value("flourished").isNull());
    QVERIFY(bach.value("unreadableDetails").isNull());

    // Years before AD 1 in EDTF's count, and each precision.
    const QJsonObject homer = byName.value("Homer");
    // EDTF counts 1 BC as year 0, so 800 BC is -0799, while the words keep the usual count. The
    // place is null, not left out.
    QCOMPARE(
        homer.value("born").toObject(),
        (QJsonObject{{"date", "-0799~"}, {"precision", "about"}, {"words", "about 800 BC"}, {"place", QJsonValue()}}));
    QCOMPARE(homer.value("died").toObject().value("date").toString(), u"[-0709..-0700]");
    QCOMPARE(homer.value("died").toObject().value("precision").toString(), u"between");
    QCOMPARE(byName.value("Hildegard").value("born").toObject().value("precision").toString(), u"about-uncertain");
    const QJsonObject telemann = byName.value("Telemann");
    QCOMPARE(telemann.value("born").toObject().value("date").toString(), u"[..1682]");
    QCOMPARE(telemann.value("born").toObject().value("precision").toString(), u"before");
    QCOMPARE(telemann.value("died").toObject().value("date").toString(), u"[1766..]");
    QCOMPARE(telemann.value("died").toObject().value("precision").toString(), u"after");
    // JSON gives the note's own text: the escapes of the list are undone, and the leading "=" gets
    // no mark, unlike in CSV.
    QCOMPARE(telemann.value("note").toString(), u"=SUM(1) | a ; b, \"c\"");
    QCOMPARE(byName.value("Anonymous").value("flourished").toObject(),
             (QJsonObject{{"date", "1420/1450"}, {"words", "1420 to 1450"}}));
    const QJsonObject handel = byName.value("Handel");
    // With a place of death and no date, the object is there with three nulls; it is null as a
    // whole only when the record has no such part.
    QCOMPARE(handel.value("died").toObject(),
             (QJsonObject{
                 {"date", QJsonValue()}, {"precision", QJsonValue()}, {"words", QJsonValue()}, {"place", "London"}}));
    QCOMPARE(handel.value("tags").toArray(), (QJsonArray{"Baroque", "german, later english"}));
    QCOMPARE(byName.value("Zelenka").value("born").toObject().value("place").toString(),
             QString::fromUtf8("Lou\xc5\x88ovice pod Blan\xc3\xadkem"));

    // Details that cannot be read: their text and why, and no parts.
    const QJsonObject odd = byName.value("Odd");
    QCOMPARE(odd.value("unreadableDetails").toObject().value("text").toString(), u"born sometime;");
    QVERIFY(odd.value("unreadableDetails")
                .toObject()
                .value("problem")
                .toString()
                .startsWith(u"\"sometime\" is not a date"));
    QVERIFY(odd.value("born").isNull());
    // Tags are an empty array rather than null, so a reader can walk through them without asking
    // first.
    QCOMPARE(odd.value("tags").toArray(), QJsonArray());
    const QJsonObject plain = byName.value("Plain");
    QVERIFY(plain.value("born").isNull() && plain.value("unreadableDetails").isNull());

    // The queries and find give the same keys.
    const QJsonObject year = QJsonDocument::fromJson(cli({"year", "1745", "--json"}).out.toUtf8()).object();
    QCOMPARE(year.value("Musicians").toArray()[0].toObject(), bach);
    const QJsonArray found = QJsonDocument::fromJson(cli({"find", "bach", "--json"}).out.toUtf8()).array();
    // find names the category in each record, as its array is not divided by category; apart from
    // that the object equals the export's.
    QJsonObject withCategory = bach;
    withCategory.insert("category", "Musicians");
    QCOMPARE(found[0].toObject(), withCategory);
}

void TestCliDetails::csvSchema()
{
    // Each part a field; tags as the details write them, links separated by blanks; quotes and
    // formula marks as for every field, EDTF's dates before AD 1 among them.
    const Run run = cli({"export", "musician"});
    QCOMPARE(run.status, 0);
    const QStringList rows = run.out.split(u'\n');
    QCOMPARE(rows[0], "name,birth,death,birth_year,death_year" + DetailsHeader);
    QCOMPARE(rows[2],
             QStringLiteral("Bach,1685,1750,1685,1750,1685-03-21,exact,1685-03-21,Eisenach,1750-07-28,exact,1750-07-28,"
                            "Leipzig,,,\"baroque, german\",https://en.wikipedia.org/wiki/Johann_Sebastian_Bach,,,"));
    // The tags keep the escape "\,", so that the field can be split into tags again. The second
    // link has a comma, which is why the field with both is quoted. The place stands alone after
    // three empty fields for the date.
    QCOMPARE(rows[3],
             QStringLiteral("Handel,1685,1759,1685,1759,1685-02-23,exact,1685-02-23,Halle,,,,London,,,"
                            "\"Baroque, german\\, later english\","
                            "\"https://example.org/handel http://example.org/h?a=1,2\",,,"));
    // The date -0799~ begins with "-" and gets an apostrophe, so that a spreadsheet does not take
    // it for a formula. The numeric years stay bare, and so does the range, which begins with "[".
    QCOMPARE(rows[5],
             QStringLiteral("Homer,-800,-701,-800,-701,'-0799~,about,about 800 BC,,[-0709..-0700],between,"
                            "between 710 BC and 701 BC,,,,\"epic, greek\",,,,"));
    // Five fields come first and fifteen for the details. Fourteen commas after the fifth field
    // skip the thirteen empty ones and lead to the nineteenth, the unread text; the twentieth says
    // why. Its quotes are doubled, and as it begins with one, three stand in a row.
    QVERIFY2(rows[6].startsWith(u"Odd,1700,1760,1700,1760"_s + QString(14, u',')
                                + u"born sometime;,\"\"\"sometime\"\" is not a date"_s),
             qPrintable(rows[6]));
    QCOMPARE(rows[7], u"Plain,1700,1760,1700,1760"_s + NoDetails);
    // The apostrophe goes inside the quotes, as it is part of the field's value; the quotes around
    // c are doubled.
    QCOMPARE(rows[8],
             QStringLiteral("Telemann,1681,1767,1681,1767,[..1682],before,before 1682,Magdeburg,[1766..],after,"
                            "after 1766,Hamburg,,,,,\"'=SUM(1) | a ; b, \"\"c\"\"\",,"));
    QCOMPARE(rows.size(), 11); // the header, nine records and the end
    // The queries' and find's rows hold the same fields after the category.
    QVERIFY(cli({"year", "1745", "--csv"}).out.contains(u"\nMusicians,"_s + rows[2] + u'\n'));
    // The whole output is compared: one heading line, then the export's row with the category
    // before it and nothing after.
    QCOMPARE(cli({"find", "telemann", "--csv"}).out,
             "category,name,birth,death,birth_year,death_year" + DetailsHeader + "\nMusicians," + rows[8] + "\n");
}

// Starts the tests with a QCoreApplication and no GUI. The class is declared in a .cpp file, so
// the code that moc writes for Q_OBJECT has to be included after it, or the program does not link.
QTEST_GUILESS_MAIN(TestCliDetails)
#include "tst_cli_details.moc"
