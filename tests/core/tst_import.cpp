// SPDX-License-Identifier: GPL-3.0-or-later
// An import asked first and written after: the plan's counts and refused rows without a write,
// the write's change that undo and redo restore exactly, and a list that changed in between.
#include "FileBuffer.h"
#include "ListEdit.h"
#include "ListFileError.h"
#include "ListImport.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray PoetsText = "Goethe;1749;1832;\r\nKeats;1795;1821;\r\n";
const QString Poets = listFileName(ArtistCategory::Poets);

QByteArray fixture(const QString &name)
{
    return readAll(QStringLiteral(VELMORA_TEST_DATA "/import/") + name);
}

QStringList problemTexts(const std::vector<ImportProblem> &problems)
{
    QStringList texts;
    for (const ImportProblem &problem : problems)
        texts.append(u"%1: %2"_s.arg(problem.line).arg(problem.refusal.message()));
    return texts;
}

QList<QByteArray> listOf(const std::vector<QByteArray> &lines)
{
    return {lines.begin(), lines.end()};
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void planCounts_data();
    void planCounts();
    void writeUndoneExactly_data();
    void writeUndoneExactly();
    void listChangedBetweenPlanAndWrite();
    void planAndWriteAsTheCommandLine();

private:
    std::optional<WorkFolder> m_folder;
};

void TestImport::init()
{
    QVERIFY(m_folder.emplace().isValid());
    qputenv("LC_ALL", "C.UTF-8");
}

void TestImport::cleanup()
{
    m_folder.reset();
}

void TestImport::planCounts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("list"); // empty: no list file
    QTest::addColumn<qsizetype>("toAdd");
    QTest::addColumn<qsizetype>("alreadyThere");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QList<QByteArray>>("firstToAdd");

    // Column titles passed over; "goethe" is Goethe but for letter case; a quoted name keeps its comma.
    QTest::newRow("csv with titles") << u"poets.csv"_s << PoetsText << qsizetype(2) << qsizetype(2) << QStringList()
                                     << QList<QByteArray>{"Shelley;1792;1822;", "Byron, Lord;1788;1824;"};
    QTest::newRow("no list yet") << u"poets.csv"_s << QByteArray() << qsizetype(4) << qsizetype(0) << QStringList()
                                 << QList<QByteArray>{"Keats;1795;1821;", "Shelley;1792;1822;",
                                                      "Byron, Lord;1788;1824;", "goethe;1749;1832;"};
    // Titles in another order place the columns; the ' before a formula is taken off.
    QTest::newRow("tsv, columns by title") << u"poets.tsv"_s << PoetsText << qsizetype(1) << qsizetype(2)
                                           << QStringList() << QList<QByteArray>{"=Wordsworth;1770;1850;"};
    // The list out of order: what is there is still found.
    QTest::newRow("unsorted list") << u"poets.tsv"_s << "Keats;1795;1821;\r\nGoethe;1749;1832;\r\n"_ba << qsizetype(1)
                                   << qsizetype(2) << QStringList() << QList<QByteArray>{"=Wordsworth;1770;1850;"};
    // Each bad row with its line and the add-artist dialog's refusal; the good rows still counted.
    QTest::newRow("bad rows") << u"poets-bad.csv"_s << PoetsText << qsizetype(1) << qsizetype(1)
                              << QStringList{u"2: expected a name, a birth year and a death year"_s,
                                             u"3: The Year of Birth must be a whole number, such as 1685 or -800."_s,
                                             u"5: A name cannot contain a semicolon or a line break."_s}
                              << QList<QByteArray>{"Clare;1793;1864;"};
}

void TestImport::planCounts()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, list);
    QFETCH(qsizetype, toAdd);
    QFETCH(qsizetype, alreadyThere);
    QFETCH(QStringList, problems);
    QFETCH(QList<QByteArray>, firstToAdd);

    if (!list.isEmpty())
        QVERIFY(writeAll(Poets, list));
    const ImportPlan plan = planImport(ArtistCategory::Poets, fixture(source), source);
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.toAdd, toAdd);
    QCOMPARE(plan.alreadyThere, alreadyThere);
    QCOMPARE(problemTexts(plan.problems), problems);
    QCOMPARE(listOf(plan.firstToAdd), firstToAdd);
    QCOMPARE(plan.importable(), problems.isEmpty());
    // Asking writes nothing, and creates no list.
    QCOMPARE(QFileInfo::exists(Poets), !list.isEmpty());
    if (!list.isEmpty())
        QCOMPARE(readAll(Poets), list);
    // A refused plan is never written.
    if (!plan.importable()) {
        const ImportWrite write = writeImport(plan);
        QCOMPARE(write.added, 0);
        QCOMPARE(readAll(Poets), list);
    }
}

void TestImport::writeUndoneExactly_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("sorted, CR LF") << PoetsText
                                   << "Byron, Lord;1788;1824;\r\nGoethe;1749;1832;\r\nKeats;1795;1821;\r\n"
                                      "Shelley;1792;1822;\r\n"_ba;
    // Hand-edited: LF ends, no end at the last line, out of order; undo gives those bytes back.
    QTest::newRow("hand-edited") << "Keats;1795;1821;\nGoethe;1749;1832;"_ba
                                 << "Byron, Lord;1788;1824;\r\nGoethe;1749;1832;\r\nKeats;1795;1821;\r\n"
                                    "Shelley;1792;1822;\r\n"_ba;
}

void TestImport::writeUndoneExactly()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, after);

    QVERIFY(writeAll(Poets, list));
    const ImportPlan plan = planImport(ArtistCategory::Poets, fixture(u"poets.csv"_s), u"poets.csv"_s);
    QVERIFY(plan.importable());
    const ImportWrite write = writeImport(plan);
    QCOMPARE(write.added, 2);
    QCOMPARE(write.alreadyThere, 2);
    QCOMPARE(readAll(Poets), after);
    QCOMPARE(write.change.fileName, Poets);
    QCOMPARE(write.change.before, list);
    QCOMPARE(write.change.after, after);

    restoreListTexts({write.change}, true);
    QCOMPARE(readAll(Poets), list);
    restoreListTexts({write.change}, false);
    QCOMPARE(readAll(Poets), after);
}

void TestImport::listChangedBetweenPlanAndWrite()
{
    QVERIFY(writeAll(Poets, PoetsText));
    const ImportPlan plan = planImport(ArtistCategory::Poets, fixture(u"poets.csv"_s), u"poets.csv"_s);
    QCOMPARE(plan.toAdd, 2);

    // Shelley came in meanwhile, in another letter case: he counts as already there.
    const QByteArray withShelley = PoetsText + "SHELLEY;1792;1822;\r\n";
    QVERIFY(writeAll(Poets, withShelley));
    const ImportWrite write = writeImport(plan);
    QCOMPARE(write.added, 1);
    QCOMPARE(write.alreadyThere, 3);
    QCOMPARE(write.change.before, withShelley);
    QCOMPARE(readAll(Poets), "Byron, Lord;1788;1824;\r\n"_ba + withShelley);

    // Everything there by now: nothing is written, and there is nothing to undo.
    const QByteArray full = readAll(Poets);
    const ImportWrite again = writeImport(plan);
    QCOMPARE(again.added, 0);
    QCOMPARE(again.alreadyThere, 4);
    QVERIFY(again.change.fileName.isEmpty());
    QCOMPARE(readAll(Poets), full);

    // A NUL byte that came in meanwhile is refused with the list's error; nothing is written.
    const QByteArray withNul = "Goethe;1749;1832;\r\n\0Keats;1795;1821;\r\n"_ba;
    QVERIFY(writeAll(Poets, withNul));
    QVERIFY_THROWS_EXCEPTION(ListFileError, writeImport(plan));
    QCOMPARE(readAll(Poets), withNul);
}

void TestImport::planAndWriteAsTheCommandLine()
{
    // The two steps end where the one call ends, for each fixture.
    for (const QString &source : {u"poets.csv"_s, u"poets.tsv"_s, u"poets-bad.csv"_s}) {
        QVERIFY(writeAll(Poets, PoetsText));
        const ImportOutcome outcome = importRecords(ArtistCategory::Poets, fixture(source), source);
        const QByteArray once = readAll(Poets);
        QVERIFY(writeAll(Poets, PoetsText));
        const ImportPlan plan = planImport(ArtistCategory::Poets, fixture(source), source);
        QCOMPARE(problemTexts(plan.problems), problemTexts(outcome.problems));
        const ImportWrite write = writeImport(plan);
        QCOMPARE(write.added, outcome.added);
        QCOMPARE(readAll(Poets), once);
    }
}

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
