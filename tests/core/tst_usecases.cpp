// SPDX-License-Identifier: GPL-3.0-or-later
// What a person asks of the lists, as the window and the command line both ask it: correcting a
// record, adding one, finding the one meant, importing a table; each refusal with its message.
#include "ArtistLists.h"
#include "ListEncoding.h"
#include "ListFileWriter.h"
#include "ListImport.h"
#include "RecordLookup.h"
#include "ResultLine.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(YearsChoice)

namespace {

// Two lists to correct records in and move them between.
const QByteArray PoetsText = "Goethe;1749;1832;\r\nKeats;1795;1821;\r\n";
const QByteArray PlaywrightsText = "Moliere;1622;1673;\r\nSchiller;1759;1805;\r\n";
const QString Poets = listFileName(ArtistCategory::Poets);
const QString Playwrights = listFileName(ArtistCategory::Playwrights);

} // namespace

class TestUseCases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void editArtist_data();
    void editArtist();
    void editRuleReadsTheListUnderTheLock();
    void addArtistAndOtherRecordsOfTheName();
    void recordMeant_data();
    void recordMeant();
    void importAllOrNothing();
    void refusalFilledInOnePass();
    void recordTextOneForm_data();
    void recordTextOneForm();

private:
    std::optional<WorkFolder> m_folder;
};

void TestUseCases::init()
{
    QVERIFY(m_folder.emplace().isValid());
    qputenv("LC_ALL", "C.UTF-8");
    QVERIFY(writeAll(Poets, PoetsText));
    QVERIFY(writeAll(Playwrights, PlaywrightsText));
}

void TestUseCases::cleanup()
{
    ListFileWriter::setLockWait({});
    m_folder.reset();
}

void TestUseCases::editArtist_data()
{
    QTest::addColumn<QByteArray>("poets"); // before
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArrayList>("typed"); // name, birth, death
    QTest::addColumn<bool>("move"); // to the playwrights
    QTest::addColumn<QString>("refusal"); // empty: done
    QTest::addColumn<QByteArray>("poetsAfter");
    QTest::addColumn<QByteArray>("playwrightsAfter");
    QTest::addColumn<QByteArray>("kept");

    const QByteArray keats = "Keats;1795;1821;";
    QTest::newRow("fields") << PoetsText << keats << QByteArrayList{" John Keats ", "1795", "1822"} << false
                            << QString() << "Goethe;1749;1832;\r\nJohn Keats;1795;1822;\r\n"_ba << PlaywrightsText
                            << QByteArray();
    QTest::newRow("death before birth") << PoetsText << keats << QByteArrayList{"Keats", "1821", "1795"} << false
                                        << u"The Year of Death (1795) is before the Year of Birth (1821)."_s
                                        << PoetsText << PlaywrightsText << QByteArray();
    QTest::newRow("another line but for case")
        << PoetsText << keats << QByteArrayList{"GOETHE", "1749", "1832"} << false
        << u"Record for GOETHE already in Poets.txt as Goethe 1749-1832; nothing changed"_s << PoetsText
        << PlaywrightsText << QByteArray();
    QTest::newRow("its own line but for case")
        << PoetsText << keats << QByteArrayList{"KEATS", "1795", "1821"} << false << QString()
        << "Goethe;1749;1832;\r\nKEATS;1795;1821;\r\n"_ba << PlaywrightsText << QByteArray();
    QTest::newRow("its own line again") << PoetsText << keats << QByteArrayList{"Keats", "1795", "1821"} << false
                                        << QString() << PoetsText << PlaywrightsText << QByteArray();
    // Of two equal lines, the one corrected is passed over; the other is there already.
    QTest::newRow("one of two equal lines")
        << "Keats;1795;1821;\r\nKeats;1795;1821;\r\n"_ba << keats << QByteArrayList{"keats", "1795", "1821"} << false
        << u"Record for keats already in Poets.txt as Keats 1795-1821; nothing changed"_s
        << "Keats;1795;1821;\r\nKeats;1795;1821;\r\n"_ba << PlaywrightsText << QByteArray();
    QTest::newRow("moved") << PoetsText << keats << QByteArrayList{"Keats", "1795", "1821"} << true << QString()
                           << "Goethe;1749;1832;\r\n"_ba
                           << "Keats;1795;1821;\r\n"_ba + PlaywrightsText << QByteArray();
    // The other list keeps its own spelling, and the outcome names the line kept.
    QTest::newRow("moved onto a line but for case")
        << PoetsText << keats << QByteArrayList{"MOLIERE", "1622", "1673"} << true << QString()
        << "Goethe;1749;1832;\r\n"_ba << PlaywrightsText << "Moliere;1622;1673;"_ba;
}

void TestUseCases::editArtist()
{
    QFETCH(QByteArray, poets);
    QFETCH(QByteArray, line);
    QFETCH(QByteArrayList, typed);
    QFETCH(bool, move);
    QFETCH(QString, refusal);
    QFETCH(QByteArray, poetsAfter);
    QFETCH(QByteArray, playwrightsAfter);
    QFETCH(QByteArray, kept);
    QVERIFY(writeAll(Poets, poets));
    const ArtistCategory to = move ? ArtistCategory::Playwrights : ArtistCategory::Poets;

    const EditOutcome edit = ::editArtist(ArtistCategory::Poets, line, to, {typed[0], typed[1], typed[2]});
    QCOMPARE(edit.refusal ? edit.refusal.message() : QString(), refusal);
    QCOMPARE(readAll(Poets), poetsAfter);
    QCOMPARE(readAll(Playwrights), playwrightsAfter);
    QCOMPARE(edit.kept.value_or(QByteArray()), kept);
    if (!refusal.isEmpty()) {
        QVERIFY(edit.changes.empty());
        return;
    }
    QCOMPARE(edit.category, to);
    QCOMPARE(edit.line, typed[0].trimmed() + ';' + typed[1] + ';' + typed[2] + ';');
    // Undo's texts: the list written last holds what the last change says.
    QCOMPARE(edit.changes.size(), std::size_t(move ? 2 : 1));
    QCOMPARE(edit.changes.back().fileName, Poets);
    QCOMPARE(edit.changes.back().before, poets);
    QCOMPARE(edit.changes.back().after, poetsAfter);
}

// The rule reads the list as the write finds it: a line that another program adds while this one
// waits for the lock refuses the correction, which a read before the wait would have let through.
void TestUseCases::editRuleReadsTheListUnderTheLock()
{
    std::optional<int> held(::open(QFile::encodeName(Poets).constData(), O_RDONLY | O_CLOEXEC));
    QVERIFY(*held >= 0 && ::flock(*held, LOCK_EX) == 0);
    bool waited = false;
    ListFileWriter::setLockWait([&](int fd, const QString &) {
        waited = true;
        if (held) {
            writeAll(Poets, PoetsText + "JOHN KEATS;1795;1821;\r\n");
            ::close(*std::exchange(held, std::nullopt));
        }
        return ListFileWriter::blockUntilLocked(fd);
    });
    const EditOutcome edit = ::editArtist(ArtistCategory::Poets, "Keats;1795;1821;", ArtistCategory::Poets,
                                          {"John Keats", "1795", "1821"});
    QVERIFY(waited);
    QCOMPARE(edit.refusal.message(),
             u"Record for John Keats already in Poets.txt as JOHN KEATS 1795-1821; nothing changed"_s);
    QCOMPARE(readAll(Poets), PoetsText + "JOHN KEATS;1795;1821;\r\n");
}

void TestUseCases::addArtistAndOtherRecordsOfTheName()
{
    const QByteArray musicians = "Johann Sebastian Bach;1685;1750;\r\nJohann Christian Bach;1735;1782;\r\n"
                                 "JOHANN SEBASTIAN B\xc3\x84"
                                 "CH;1685;1751;\r\n";
    QVERIFY(writeAll(u"Musicians.txt"_s, musicians));

    const AddOutcome refused = addArtist(ArtistCategory::Musicians, {"Bach", "1685", "c.1750"});
    QCOMPARE(refused.refusal.message(), u"The Year of Death must be a whole number, such as 1750 or -740."_s);
    QCOMPARE(readAll(u"Musicians.txt"_s), musicians);

    const AddOutcome added = addArtist(ArtistCategory::Musicians, {" johann sebastian bach ", "1685", "1750"});
    QVERIFY(!added.refusal);
    QCOMPARE(added.record.name, "johann sebastian bach"_ba);
    QVERIFY(added.alreadyThere); // case ignored, as an insert compares lines
    // Names alike but for case and accents, with other years; not the record's own years.
    QCOMPARE(otherRecordsNamed(ArtistCategory::Musicians, added.record),
             QStringList{u"JOHANN SEBASTIAN B\u00c4CH 1685-1751"_s});
    QCOMPARE(otherRecordsNamed(ArtistCategory::Photographers, added.record), QStringList());
}

void TestUseCases::recordMeant_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<YearsChoice>("years");
    QTest::addColumn<QList<QByteArray>>("chosen");

    const auto stored = [](QByteArrayView birth, QByteArrayView death) {
        return YearsChoice{YearChoice::stored(birth), YearChoice::stored(death)};
    };
    const auto value = [](qint32 birth) { return YearsChoice{YearChoice::value(birth), {}}; };
    // Years that are no number count as 0, but as stored only the line's own text is meant.
    QTest::newRow("as stored") << "Bach"_ba << stored("", "1750") << QList<QByteArray>{"Bach;;1750;"};
    QTest::newRow("as stored, other text")
        << "Bach"_ba << stored("c.1685", "1750") << QList<QByteArray>{"Bach;c.1685;1750;"};
    QTest::newRow("by value 0") << "Bach"_ba << value(0) << QList<QByteArray>{"Bach;c.1685;1750;", "Bach;;1750;"};
    QTest::newRow("by value, any text of it")
        << "Bach"_ba << value(1685) << QList<QByteArray>{"Bach;+1685;1750;", "Bach;1685;1750;x"};
    QTest::newRow("any years, each line once")
        << "Bach"_ba << YearsChoice{}
        << QList<QByteArray>{"Bach;c.1685;1750;", "Bach;;1750;", "Bach;+1685;1750;", "Bach;1685;1750;x"};
    QTest::newRow("the name byte for byte") << "bach"_ba << YearsChoice{} << QList<QByteArray>{};
}

void TestUseCases::recordMeant()
{
    QFETCH(QByteArray, name);
    QFETCH(YearsChoice, years);
    QFETCH(QList<QByteArray>, chosen);
    QVERIFY(writeAll(u"Musicians.txt"_s,
                     "Bach;c.1685;1750;\r\nBach;;1750;\nBach;+1685;1750;\r\nBach;c.1685;1750;\r\n"
                     "Bachs;1685;1750;\r\nBach;1685;1750;x\r\n"));
    const std::vector<QByteArray> lines
        = recordLinesNamed(ArtistCategory::Musicians, [&](QByteArrayView each) { return each == name; });
    const std::vector<QByteArray> found = chosenRecords(lines, years);
    QCOMPARE(QList<QByteArray>(found.begin(), found.end()), chosen);
}

void TestUseCases::importAllOrNothing()
{
    // One row short of a field and one with a year that is no number: nothing goes in.
    const QByteArray table = "name,born,died\nKeats,1795,1821\n\"Shelley\",1792\nByron,c.1788,1824\n";
    const ImportOutcome refused = importRecords(ArtistCategory::Poets, table, u"poets.csv"_s);
    QVERIFY(!refused.refusal);
    QCOMPARE(refused.problems.size(), std::size_t(2));
    QCOMPARE(refused.problems[0].line, 3);
    QCOMPARE(refused.problems[0].refusal.message(), u"expected a name, a birth year and a death year"_s);
    QCOMPARE(refused.problems[1].line, 4);
    QCOMPARE(refused.problems[1].refusal.message(),
             u"The Year of Birth must be a whole number, such as 1685 or -800."_s);
    QCOMPARE(readAll(Poets), PoetsText);

    // The columns where the titles say; the ' an export put before a formula taken off.
    const ImportOutcome imported
        = importRecords(ArtistCategory::Poets, "died;name;born\n1821;keats;1795\n1822;'-Shelley;1792\n", u"-"_s);
    QVERIFY(!imported.refusal && imported.problems.empty());
    QCOMPARE(imported.added, 1);
    QCOMPARE(imported.alreadyThere, 1);
    QCOMPARE(readAll(Poets), "-Shelley;1792;1822;\r\n"_ba + PoetsText);

    const ImportOutcome utf16 = importRecords(ArtistCategory::Poets, "\xff\xfeK\0e\0"_ba, u"poets.csv"_s);
    QCOMPARE(utf16.refusal.message(),
             u"\"poets.csv\" is UTF-16 text (it begins with a byte-order mark); the file must "
             u"be UTF-8: save it as UTF-8 and try again."_s);
    QCOMPARE(readAll(Poets), "-Shelley;1792;1822;\r\n"_ba + PoetsText);
}

void TestUseCases::refusalFilledInOnePass()
{
    // A name that holds a place marker keeps it: the texts are filled in at once, not in turn.
    const Refusal refusal{VelmoraConst::RecordAlreadyThereAs, {u"A %2 %3"_s, Poets, u"B 1-2"_s}};
    QCOMPARE(refusal.message(), u"Record for A %2 %3 already in Poets.txt as B 1-2; nothing changed"_s);
}

void TestUseCases::recordTextOneForm_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("utf-8") << "Dvo\xc5\x99\xc3\xa1k;1841;1904;"_ba << u"Dvo\u0159\u00e1k 1841-1904"_s;
    QTest::newRow("windows-1252") << "Dvo\xf8\xe1k;1841;1904;"_ba << u"Dvo\u00f8\u00e1k 1841-1904"_s;
    // Each field decoded on its own: the UTF-8 name stays, the other field is Windows-1252.
    QTest::newRow("one field of each") << "Dvo\xc5\x99\xc3\xa1k;\xb1" "1841;1904;"_ba
                                       << u"Dvo\u0159\u00e1k \u00b11841-1904"_s;
    QTest::newRow("years as stored") << "Bach; 1685;+1750;"_ba << u"Bach  1685-+1750"_s;
    QTest::newRow("no years") << "Anonymous;"_ba << u"Anonymous -"_s;
}

// The record's text as the command line, the warnings and the result lines show it.
void TestUseCases::recordTextOneForm()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);

    QCOMPARE(recordText(line), text);
    QByteArray many = "before\n"_ba;
    appendRecordText(many, recordFields(line));
    QCOMPARE(many, "before\n"_ba + text.toUtf8());
    // A result line keeps the stored bytes in the same form, decoded as a whole when shown.
    const RecordFields fields = recordFields(line);
    const ResultLine result(fields.name, fields.birth, fields.death);
    QCOMPARE(result.bytes().size(), recordTextSize(fields));
    QCOMPARE(result.name(), fields.name);
    QCOMPARE(result.death(), fields.death);
    if (isValidUtf8(line))
        QCOMPARE(result.text(), text);
}

QTEST_GUILESS_MAIN(TestUseCases)
#include "tst_usecases.moc"
