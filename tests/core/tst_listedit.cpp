// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections to one record: which line is touched, which bytes stay, and undo's refusal.
#include "ListEdit.h"
#include "ListFileWriter.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

#include <fcntl.h>
#include <latch>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

// Each test writes list files into a fresh working folder, runs one correction or undo through the
// ListEdit functions, and compares the files byte for byte with what they should hold. The
// ListChange records that a correction returns carry the whole text before and after, and the
// restore functions take these texts to undo or redo. Refusals come out as text through
// failureOf(), empty when nothing failed. The folder and the lock wait are shared state, so init()
// and cleanup() renew them around each test.
class TestListEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void removeTouchesOneLine_data();
    void removeTouchesOneLine();
    void replaceTouchesOneLine_data();
    void replaceTouchesOneLine();
    void missingLineChangesNothing();
    void moveGoesToSortedPlaceOfOtherList();
    void restoreOnlyOverWhatWasWritten();
    void moveWithoutSourceLockWritesNothing();
    void moveFailingSecondWritePutsTargetBack_data();
    void moveFailingSecondWritePutsTargetBack();
    void oppositeMovesDoNotDeadlock();
    void undoOfMoveAllOrNothing_data();
    void undoOfMoveAllOrNothing();

private:
    std::optional<WorkFolder> m_folder;
};

namespace {

const QString Poets = QStringLiteral("Poets.txt");
const QString Playwrights = QStringLiteral("Playwrights.txt");
// Both lists are in order and end their lines with CR LF. The Goethe line is 19 bytes with its
// break, so moving it takes Poets from 37 bytes to 18 and Playwrights from 41 to 60.
const QByteArray PoetsText = "Goethe;1749;1832;\r\nKeats;1795;1821;\r\n";
const QByteArray PlaywrightsText = "Moliere;1622;1673;\r\nSchiller;1759;1805;\r\n";

// The list's lock, held as another copy of the program holds it while it writes.
class HeldLock final
{
public:
    // An flock() belongs to the open file description, so this separate open() conflicts with the
    // writer's even inside one process. Read access is enough to take it.
    explicit HeldLock(const QString &fileName)
        : m_fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC))
    { }
    ~HeldLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    // Takes the lock, rather than only asking for it, and blocks while another descriptor holds
    // it. A failed open() gives false.
    bool locked() const { return m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0; }

private:
    int m_fd;
};

std::vector<ListChange> moveGoethe()
{
    return moveRecordLine(ArtistCategory::Poets, "Goethe;1749;1832;", ArtistCategory::Playwrights, "Goethe;1749;1832;");
}

// One table serves both edits: removal reads the removed column and replacement the other two, so
// each row states both outcomes from the same starting bytes.
void addEditRows()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("removed");
    QTest::addColumn<QByteArray>("replaced");

    // clang-format off
    QTest::newRow("middle, CR LF") << QByteArray("A;1;2;\r\nB;3;4;\r\nC;5;6;\r\n") << QByteArray("B;3;4;") << QByteArray("Bee;3;5;") << QByteArray("A;1;2;\r\nC;5;6;\r\n") << QByteArray("A;1;2;\r\nBee;3;5;\r\nC;5;6;\r\n");
    QTest::newRow("LF ends stay LF") << QByteArray("A;1;2;\nB;3;4;\nC;5;6;\n") << QByteArray("B;3;4;") << QByteArray("X;0;0;") << QByteArray("A;1;2;\nC;5;6;\n") << QByteArray("A;1;2;\nX;0;0;\nC;5;6;\n");
    QTest::newRow("first line") << QByteArray("A;1;2;\r\nB;3;4;\r\n") << QByteArray("A;1;2;") << QByteArray("A;1;3;") << QByteArray("B;3;4;\r\n") << QByteArray("A;1;3;\r\nB;3;4;\r\n");
    // Removal leaves the break of the line before, so the text now ends in CR LF; replacement must
    // not add a break that was not there.
    QTest::newRow("last line without end") << QByteArray("A;1;2;\r\nB;3;4;") << QByteArray("B;3;4;") << QByteArray("B;3;9;") << QByteArray("A;1;2;\r\n") << QByteArray("A;1;2;\r\nB;3;9;");
    // Removing either copy gives the same bytes; only the replacement shows that the first one is
    // taken.
    QTest::newRow("first of equal lines") << QByteArray("B;3;4;\r\nB;3;4;\r\n") << QByteArray("B;3;4;") << QByteArray("B;3;5;") << QByteArray("B;3;4;\r\n") << QByteArray("B;3;5;\r\nB;3;4;\r\n");
    QTest::newRow("same name, other years") << QByteArray("Bach;1685;1750;\r\nBach;1714;1788;\r\n") << QByteArray("Bach;1714;1788;") << QByteArray("C. P. E. Bach;1714;1788;") << QByteArray("Bach;1685;1750;\r\n") << QByteArray("Bach;1685;1750;\r\nC. P. E. Bach;1714;1788;\r\n");
    QTest::newRow("unsorted stays unsorted") << QByteArray("C;5;6;\r\nA;1;2;\r\nB;3;4;\r\n") << QByteArray("A;1;2;") << QByteArray("Z;1;2;") << QByteArray("C;5;6;\r\nB;3;4;\r\n") << QByteArray("C;5;6;\r\nZ;1;2;\r\nB;3;4;\r\n");
    // The line before ends in LF and the edited one in a lone CR: removal takes that CR along,
    // replacement keeps it.
    QTest::newRow("mixed ends and empty lines kept") << QByteArray("\r\nA;1;2;\nB;3;4;\rC;5;6;\r\n") << QByteArray("B;3;4;") << QByteArray("D;7;8;") << QByteArray("\r\nA;1;2;\nC;5;6;\r\n") << QByteArray("\r\nA;1;2;\nD;7;8;\rC;5;6;\r\n");
    // The byte 0xFC is not UTF-8 here, so decoding and encoding the whole text again would damage
    // a line nobody edited.
    QTest::newRow("windows-1252 bytes kept") << QByteArray("D\xfcrer;1471;1528;\r\nB;3;4;\r\n") << QByteArray("B;3;4;") << QByteArray("B;3;5;") << QByteArray("D\xfcrer;1471;1528;\r\n") << QByteArray("D\xfcrer;1471;1528;\r\nB;3;5;\r\n");
    // The length is given because a QByteArray made from a plain literal stops at the NUL: two
    // lines of 8 bytes and 5 more make 21.
    QTest::newRow("bytes after a NUL kept") << QByteArray("A;1;2;\r\nB;3;4;\r\n\0rest", 21) << QByteArray("A;1;2;") << QByteArray("A;0;2;") << QByteArray("B;3;4;\r\n\0rest", 13) << QByteArray("A;0;2;\r\nB;3;4;\r\n\0rest", 21);
    // clang-format on
}

} // namespace

void TestListEdit::init()
{
    QVERIFY(m_folder.emplace().isValid());
    // Fixes the collation a move sorts by, whatever the environment of the test run.
    qputenv("LC_ALL", "C.UTF-8");
}

void TestListEdit::cleanup()
{
    // Runs even after a failed check. A wait set by a test may hold references to its locals,
    // which are gone by now.
    ListFileWriter::setLockWait({});
    m_folder.reset();
}

void TestListEdit::removeTouchesOneLine_data()
{
    addEditRows();
}

void TestListEdit::removeTouchesOneLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, removed);
    QVERIFY(writeAll(Poets, before));
    const ListChange change = removeRecordLine(ArtistCategory::Poets, line);
    QCOMPARE(readAll(Poets), removed);
    // Both texts are whole files, not just the edited line, because undo compares and writes whole
    // files.
    QCOMPARE(change.before, before);
    QCOMPARE(change.after, removed);
    QCOMPARE(change.fileName, Poets);
}

void TestListEdit::replaceTouchesOneLine_data()
{
    addEditRows();
}

void TestListEdit::replaceTouchesOneLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, replaced);
    QVERIFY(writeAll(Poets, before));
    // The replacement carries no break; the file's own break at that line has to stay.
    const ListChange change = replaceRecordLine(ArtistCategory::Poets, line, replacement);
    QCOMPARE(readAll(Poets), replaced);
    QCOMPARE(change.after, replaced);
}

void TestListEdit::missingLineChangesNothing()
{
    const QByteArray before("Keats;1795;1821;\r\nPoe;1809;1849;\r\n");
    QVERIFY(writeAll(Poets, before));
    // Only the whole line's bytes match: a name alone, or other letter case, is another line.
    for (const QByteArray &line :
         {QByteArray("Keats"), QByteArray("keats;1795;1821;"), QByteArray("Keats;1795;1821")}) {
        const QString failure = failureOf([&] { removeRecordLine(ArtistCategory::Poets, line); });
        QVERIFY2(failure.contains(QDir::current().absoluteFilePath(Poets)), qPrintable(failure));
        QVERIFY(!failureOf([&] { replaceRecordLine(ArtistCategory::Poets, line, "X;1;2;"); }).isEmpty());
        // The target list does not exist yet, so a move that created or wrote it before finding
        // the line would show below.
        QVERIFY(!failureOf([&] {
                     moveRecordLine(ArtistCategory::Poets, line, ArtistCategory::Playwrights, "X;1;2;");
                 }).isEmpty());
    }
    QCOMPARE(readAll(Poets), before);
    QVERIFY(!QFile::exists(Playwrights));
    // Hidden entries are listed too, so that a temporary file left behind would be seen.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{Poets});
}

void TestListEdit::moveGoesToSortedPlaceOfOtherList()
{
    QVERIFY(writeAll(Poets, "Goethe;1749;1832;\r\nKeats;1795;1821;\r\n"));
    QVERIFY(writeAll(Playwrights, "Moliere;1622;1673;\r\nSchiller;1759;1805;\r\n"));
    // The last argument is the line as it will stand in the target, so a move can also correct the
    // name. J sorts before Moliere, which puts it first.
    const std::vector<ListChange> changes
        = moveRecordLine(ArtistCategory::Poets, "Goethe;1749;1832;", ArtistCategory::Playwrights,
                         "Johann Wolfgang von Goethe;1749;1832;");
    QCOMPARE(readAll(Poets), QByteArray("Keats;1795;1821;\r\n"));
    QCOMPARE(readAll(Playwrights),
             QByteArray("Johann Wolfgang von Goethe;1749;1832;\r\nMoliere;1622;1673;\r\nSchiller;1759;1805;\r\n"));
    QCOMPARE(changes.size(), std::size_t(2));
    // The target comes first, in the order of writing: the line is in its new list before it
    // leaves the old one.
    QCOMPARE(changes[0].fileName, Playwrights);
    QCOMPARE(changes[1].fileName, Poets);
}

void TestListEdit::restoreOnlyOverWhatWasWritten()
{
    const QByteArray original("Keats;1795;1821;\r\nPoe;1809;1849;\r\n");
    QVERIFY(writeAll(Poets, original));
    const ListChange change = removeRecordLine(ArtistCategory::Poets, "Poe;1809;1849;");

    // The second argument is what the list must hold now, the third what gets written; redo swaps
    // the two.
    restoreListText(Poets, change.after, change.before); // undo
    QCOMPARE(readAll(Poets), original);
    restoreListText(Poets, change.before, change.after); // redo
    QCOMPARE(readAll(Poets), QByteArray("Keats;1795;1821;\r\n"));

    // Another program changed the list since: undo is refused and changes nothing.
    const QByteArray outside("Keats;1795;1821;\r\nShelley;1792;1822;\r\n");
    // This text starts with exactly what the removal left, so a comparison of the beginning alone
    // would wrongly pass.
    QVERIFY(writeAll(Poets, outside));
    const QString failure = failureOf([&] { restoreListText(Poets, change.after, change.before); });
    QVERIFY2(failure.contains(QDir::current().absoluteFilePath(Poets)), qPrintable(failure));
    QCOMPARE(readAll(Poets), outside);
}

void TestListEdit::moveWithoutSourceLockWritesNothing()
{
    // Another copy of the program writes the source, and this one gives up waiting: neither
    // list may change, as when it is stopped while it waits.
    QVERIFY(writeAll(Poets, PoetsText));
    QVERIFY(writeAll(Playwrights, PlaywrightsText));
    const HeldLock holder(Poets);
    // Without the lock held, the move would never wait and the test would prove nothing.
    QVERIFY(holder.locked());
    QStringList waitedFor;
    ListFileWriter::setLockWait([&](int, const QString &fileName) {
        waitedFor << fileName;
        return false;
    });
    QCOMPARE(failureOf(moveGoethe), createError(Poets, "Resource temporarily unavailable"));
    QCOMPARE(waitedFor, QStringList{Poets});
    QCOMPARE(readAll(Poets), PoetsText);
    QCOMPARE(readAll(Playwrights), PlaywrightsText);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{Playwrights, Poets}));
}

void TestListEdit::moveFailingSecondWritePutsTargetBack_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("reason"); // the create error's; none for the write error
    QTest::newRow("read-only source") << QStringLiteral("read-only") << QByteArray("Permission denied");
    QTest::newRow("file-size limit") << QStringLiteral("size limit") << QByteArray();
}

void TestListEdit::moveFailingSecondWritePutsTargetBack()
{
    QFETCH(QString, failure);
    QFETCH(QByteArray, reason);
    // The source stays longer than the limit after the move; the target stays below it.
    QByteArray poets = PoetsText;
    // Ten lines of 21 bytes bring the source to 247 bytes and to 228 after the move, over the
    // limit of 100; the target reaches only 60, so its write succeeds and the source's fails.
    for (int i = 0; i < 10; ++i)
        poets += "Shelley" + QByteArray::number(i) + ";1792;1822;\r\n";
    QVERIFY(writeAll(Poets, poets));
    QVERIFY(writeAll(Playwrights, PlaywrightsText));
    QString raised;
    if (failure == u"read-only") {
        QVERIFY(QFile::setPermissions(Poets, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        raised = failureOf(moveGoethe);
    } else {
        struct rlimit previous
        {
        };
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
        constexpr rlim_t Limit = 100;
        // Only the soft limit is lowered, since a process without privileges cannot raise the hard
        // one again.
        const struct rlimit small = {Limit, previous.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        raised = failureOf(moveGoethe);
        // Restored before any comparison of the results, because a failing one returns at once and
        // the limit holds for the whole process.
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &previous) == 0);
    }
    QCOMPARE(raised, reason.isEmpty() ? QStringLiteral("Stream write error") : createError(Poets, reason));
    QCOMPARE(readAll(Poets), poets);
    QCOMPARE(readAll(Playwrights), PlaywrightsText);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{Playwrights, Poets}));
}

void TestListEdit::oppositeMovesDoNotDeadlock()
{
    // Each mover holds both locks at once; taken in opposite orders they would wait for each
    // other forever. A wait that gives up after a long while turns that into a failure.
    QVERIFY(writeAll(Poets, "Anacreon;-582;-485;\r\n"));
    QVERIFY(writeAll(Playwrights, "Aeschylus;-525;-456;\r\n"));
    // Either mover's thread may run this, so it keeps all its state in locals. It returns true
    // only once it holds the lock on fd.
    ListFileWriter::setLockWait([](int fd, const QString &) {
        const QDeadlineTimer deadline(20'000);
        // LOCK_NB polls: a blocking flock() in a deadlock would never get to the deadline of 20
        // seconds.
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (deadline.hasExpired())
                return false;
            QThread::yieldCurrentThread();
        }
        return true;
    });
    // Both threads pass the latch together; otherwise the first could finish its rounds before the
    // second starts.
    std::latch start(2);
    const auto mover = [&start](ArtistCategory from, ArtistCategory to, QByteArray line, QString &failed) {
        constexpr int Rounds = 100;
        start.arrive_and_wait();
        failed = failureOf([&] {
            // Each round brings the line back, so after 100 rounds both lists must hold what they
            // began with.
            for (int i = 0; i < Rounds; ++i) {
                moveRecordLine(from, line, to, line);
                moveRecordLine(to, line, from, line);
            }
        });
    };
    QString poetFailed, playwrightFailed;
    std::thread poet(mover, ArtistCategory::Poets, ArtistCategory::Playwrights, QByteArray("Anacreon;-582;-485;"),
                     std::ref(poetFailed));
    std::thread playwright(mover, ArtistCategory::Playwrights, ArtistCategory::Poets,
                           QByteArray("Aeschylus;-525;-456;"), std::ref(playwrightFailed));
    // Both are joined before any comparison: a return with a joinable std::thread ends the
    // program, and the texts are only complete by then.
    poet.join();
    playwright.join();
    QCOMPARE(poetFailed, QString());
    QCOMPARE(playwrightFailed, QString());
    QCOMPARE(readAll(Poets), QByteArray("Anacreon;-582;-485;\r\n"));
    QCOMPARE(readAll(Playwrights), QByteArray("Aeschylus;-525;-456;\r\n"));
}

void TestListEdit::undoOfMoveAllOrNothing_data()
{
    QTest::addColumn<QString>("file"); // the list that is not what the move left
    QTest::addColumn<bool>("readOnly"); // unchanged, but it cannot be written
    QTest::newRow("target changed") << Playwrights << false;
    QTest::newRow("source changed") << Poets << false;
    QTest::newRow("target read-only") << Playwrights << true;
    QTest::newRow("source read-only") << Poets << true;
}

void TestListEdit::undoOfMoveAllOrNothing()
{
    QFETCH(QString, file);
    QFETCH(bool, readOnly);
    QVERIFY(writeAll(Poets, PoetsText));
    QVERIFY(writeAll(Playwrights, PlaywrightsText));
    const std::vector<ListChange> changes = moveGoethe();
    const QByteArray movedPoets = readAll(Poets), movedPlaywrights = readAll(Playwrights);
    // Taken before the list is spoiled, to put it back later as the move left it.
    const QByteArray fileBefore = readAll(file);
    if (readOnly)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    else
        QVERIFY(writeAll(file, fileBefore + "Shelley;1792;1822;\r\n"));
    const QByteArray poets = readAll(Poets), playwrights = readAll(Playwrights);

    // With true the lists go back to the texts from before the move, with false forward to those
    // after it.
    const QString failure = failureOf([&] { restoreListTexts(changes, true); });
    QVERIFY2(failure.contains(QDir::current().absoluteFilePath(file)), qPrintable(failure));
    QCOMPARE(readAll(Poets), poets);
    QCOMPARE(readAll(Playwrights), playwrights);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{Playwrights, Poets}));

    // Once the list is as the move left it, the same undo goes through, and its redo.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(writeAll(file, fileBefore));
    restoreListTexts(changes, true);
    QCOMPARE(readAll(Poets), PoetsText);
    QCOMPARE(readAll(Playwrights), PlaywrightsText);
    restoreListTexts(changes, false);
    QCOMPARE(readAll(Poets), movedPoets);
    QCOMPARE(readAll(Playwrights), movedPlaywrights);
}

QTEST_GUILESS_MAIN(TestListEdit)
#include "tst_listedit.moc"
