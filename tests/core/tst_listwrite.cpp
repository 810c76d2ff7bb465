// SPDX-License-Identifier: GPL-3.0-or-later
// What a write leaves behind: no stray copies, the file's attributes, a clean failure past a
// file-size limit, and a writer that waits for the one before it instead of giving up.
#include "ListFile.h"
#include "ListFileWriter.h"
#include "SpecialFiles.h"
#include "TestSupport.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <semaphore>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

class TestListWrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void staleTemporaryCopiesRemoved();
    void onlyOurTemporariesRemoved_data();
    void onlyOurTemporariesRemoved();
    void killedWritersCopyRemoved();
    void linkedListsFolderKeepsUserFiles();
    void extendedAttributesKept();
    void fileSizeLimitFailsCleanly();
    void folderSyncedAfterRename();
    void writerWaitsForLock();
    void lockWaitGivenUpWritesNothing();
    void wholeFileWrite_data();
    void wholeFileWrite();

private:
    std::optional<WorkFolder> m_folder;
};

namespace {

const QString Poets = QStringLiteral("Poets.txt");

QStringList filesHere()
{
    return QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Holds the list's lock as another copy of the program would, until released.
class LockHolder final
{
public:
    explicit LockHolder(const QString &fileName)
        : m_fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool locked() const { return m_locked; }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_locked = false;
};

} // namespace

void TestListWrite::init()
{
    QVERIFY(m_folder.emplace().isValid());
    qputenv("LC_ALL", "C.UTF-8");
}

void TestListWrite::cleanup()
{
    ListFileWriter::setLockWait({});
    m_folder.reset();
}

void TestListWrite::staleTemporaryCopiesRemoved()
{
    QVERIFY(writeAll(Poets, "Poe;1809;1849;\r\n"));
    // What a writer killed before its rename leaves, and names that only look alike.
    for (const QString &name :
         {QStringLiteral(".Poets.txt.velmora-Ab12Cd"), QStringLiteral(".Poets.txt.velmora-zzzzzz"),
          QStringLiteral("Poets.txt.notes"), QStringLiteral(".Poets.txt.velmora-Ab12C"),
          QStringLiteral(".Poets.txt.velmora-Ab12Cd.bak"), QStringLiteral(".Authors.txt.velmora-Ab12Cd")})
        QVERIFY(writeAll(name, "Poe;1809;1849;\r\n"));

    InsertRecord(ArtistCategory::Poets, "Keats", 1795, 1821);
    QCOMPARE(filesHere(),
             (QStringList{QStringLiteral(".Authors.txt.velmora-Ab12Cd"), QStringLiteral(".Poets.txt.velmora-Ab12C"),
                          QStringLiteral(".Poets.txt.velmora-Ab12Cd.bak"), Poets, QStringLiteral("Poets.txt.notes")}));
    QCOMPARE(readAll(Poets), QByteArray("Keats;1795;1821;\r\nPoe;1809;1849;\r\n"));
}

void TestListWrite::onlyOurTemporariesRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, link, hard link, folder, foreign file
    QTest::addColumn<bool>("removed");

    const QString marked = QStringLiteral(".Poets.txt.velmora-Ab12Cd");
    const QString file = QStringLiteral("file");
    // clang-format off
    QTest::newRow("stale copy") << marked << file << true;
    QTest::newRow("backup") << QStringLiteral("Poets.txt.backup") << file << false;
    QTest::newRow("six digits") << QStringLiteral("Poets.txt.201612") << file << false;
    QTest::newRow("six letters and digits") << QStringLiteral("Poets.txt.ORIG01") << file << false;
    QTest::newRow("hidden, no marker") << QStringLiteral(".Poets.txt.Ab12Cd") << file << false;
    QTest::newRow("marker, not hidden") << QStringLiteral("Poets.txt.velmora-backup") << file << false;
    QTest::newRow("marker, five") << QStringLiteral(".Poets.txt.velmora-Ab12C") << file << false;
    QTest::newRow("marker, seven") << QStringLiteral(".Poets.txt.velmora-Ab12Cde") << file << false;
    QTest::newRow("marker, not a letter") << QStringLiteral(".Poets.txt.velmora-Ab-2Cd") << file << false;
    QTest::newRow("marker, more after") << QStringLiteral(".Poets.txt.velmora-Ab12Cd.bak") << file << false;
    QTest::newRow("another list's") << QStringLiteral(".Authors.txt.velmora-Ab12Cd") << file << false;
    QTest::newRow("link") << marked << QStringLiteral("link") << false;
    QTest::newRow("hard link") << marked << QStringLiteral("hard link") << false;
    QTest::newRow("folder") << marked << QStringLiteral("folder") << false;
    QTest::newRow("another user's") << marked << QStringLiteral("foreign file") << false;
    // clang-format on
}

void TestListWrite::onlyOurTemporariesRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const QByteArray path = QFile::encodeName(name);
    const QByteArray kept = "the user's own\n";
    QVERIFY(writeAll(Poets, "Poe;1809;1849;\r\n"));
    QVERIFY(writeAll(QStringLiteral("notes.txt"), kept));
    if (kind == u"file" || kind == u"foreign file") {
        QVERIFY(writeAll(name, kept));
    } else if (kind == u"link") {
        QVERIFY(::symlink("notes.txt", path.constData()) == 0);
    } else if (kind == u"hard link") {
        QVERIFY(::link("notes.txt", path.constData()) == 0);
    } else {
        QVERIFY(QDir().mkdir(name));
    }
    if (kind == u"foreign file") {
        constexpr uid_t OtherUser = 12345;
        if (::chown(path.constData(), OtherUser, OtherUser) != 0)
            QSKIP("chown needs root");
    }
    struct stat before
    {
    };
    QVERIFY(::lstat(path.constData(), &before) == 0);

    InsertRecord(ArtistCategory::Poets, "Keats", 1795, 1821);
    QCOMPARE(readAll(Poets), QByteArray("Keats;1795;1821;\r\nPoe;1809;1849;\r\n"));
    QCOMPARE(readAll(QStringLiteral("notes.txt")), kept);
    struct stat after
    {
    };
    const bool there = ::lstat(path.constData(), &after) == 0;
    QCOMPARE(!there, removed);
    if (there) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (kind == u"file" || kind == u"foreign file")
            QCOMPARE(readAll(name), kept);
    }
}

void TestListWrite::killedWritersCopyRemoved()
{
    // A writer killed just before its rename, by strace at that call, leaves its full copy.
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    QVERIFY(writeAll(Poets, "Poe;1809;1849;\r\n"));
    QVERIFY(writeAll(QStringLiteral("Poets.txt.backup"), "Poe;1809;1849;\r\n"));
    QProcess writer;
    writer.start(strace,
                 {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                  QStringLiteral("inject=rename:signal=KILL"), QStringLiteral(VELMORA_INSERT_HELPER), Poets,
                  QStringLiteral("Keats"), QStringLiteral("1")});
    QVERIFY(writer.waitForFinished(30'000));
    const QStringList left = filesHere();
    if (left.size() != 3)
        QSKIP("strace cannot stop a writer here");
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.Poets\\.txt\\.velmora-[A-Za-z0-9]{6}$")).match(left[0]).hasMatch(),
             qPrintable(left.join(u' ')));
    QCOMPARE(readAll(left[0]), QByteArray("Keats0;1900;1950;\r\nPoe;1809;1849;\r\n"));

    InsertRecord(ArtistCategory::Poets, "Keats", 1795, 1821);
    QCOMPARE(filesHere(), (QStringList{Poets, QStringLiteral("Poets.txt.backup")}));
}

void TestListWrite::linkedListsFolderKeepsUserFiles()
{
    // A list that is a link to a file elsewhere: its temporaries are made beside that file, and
    // only there are stale ones cleared.
    QVERIFY(QDir().mkpath(QStringLiteral("lists")));
    QVERIFY(QDir().mkpath(QStringLiteral("other")));
    QVERIFY(writeAll(QStringLiteral("other/poems.txt"), "Poe;1809;1849;\r\n"));
    QVERIFY(::symlink("../other/poems.txt", "lists/Poets.txt") == 0);
    const QStringList kept{QStringLiteral("other/poems.txt.backup"), QStringLiteral("other/poems.txt.201612"),
                           QStringLiteral("lists/.Poets.txt.velmora-Ab12Cd"),
                           QStringLiteral("lists/.poems.txt.velmora-Ab12Cd")};
    for (const QString &name : kept)
        QVERIFY(writeAll(name, "mine\n"));
    QVERIFY(writeAll(QStringLiteral("other/.poems.txt.velmora-Ab12Cd"), "Poe;1809;1849;\r\n"));

    InsertRecord(QStringLiteral("lists/Poets.txt"), "Keats", 1795, 1821);
    QCOMPARE(readAll(QStringLiteral("other/poems.txt")), QByteArray("Keats;1795;1821;\r\nPoe;1809;1849;\r\n"));
    for (const QString &name : kept)
        QCOMPARE(readAll(name), QByteArray("mine\n"));
    QVERIFY(!QFile::exists(QStringLiteral("other/.poems.txt.velmora-Ab12Cd")));
    QCOMPARE(QDir(QStringLiteral("other")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("poems.txt"), QStringLiteral("poems.txt.201612"),
                          QStringLiteral("poems.txt.backup")}));
}

void TestListWrite::extendedAttributesKept()
{
    QVERIFY(writeAll(Poets, "Poe;1809;1849;\r\n"));
    const QByteArray path = QFile::encodeName(Poets);
    const QByteArray value = "kept";
    if (::setxattr(path.constData(), "user.velmora.test", value.constData(), std::size_t(value.size()), 0) != 0)
        QSKIP("this file system keeps no user extended attributes");

    InsertRecord(ArtistCategory::Poets, "Keats", 1795, 1821);
    char read[16] = {};
    QCOMPARE(::getxattr(path.constData(), "user.velmora.test", read, sizeof read), ssize_t(value.size()));
    QCOMPARE(QByteArray(read), value);
}

void TestListWrite::fileSizeLimitFailsCleanly()
{
    // A writer past its file-size limit, as `ulimit -f` sets it, in a process of its own: the
    // kernel's SIGXFSZ would kill it and leave its new file behind.
    const QByteArray before = "Poe;1809;1849;\r\n";
    QVERIFY(writeAll(Poets, before));
    QProcess writer;
    writer.setChildProcessModifier([] {
        constexpr rlim_t Limit = 20;
        const struct rlimit small = {Limit, Limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    writer.start(QStringLiteral(VELMORA_INSERT_HELPER), {Poets, QStringLiteral("Keats"), QStringLiteral("1")});
    QVERIFY(writer.waitForFinished(30'000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(writer.readAllStandardError());
    QVERIFY2(
        error.startsWith(
            QStringLiteral("Stream write error: \"%1\": File too large").arg(QDir::current().absoluteFilePath(Poets))),
        qPrintable(error));
    QCOMPARE(readAll(Poets), before);
    QCOMPARE(filesHere(), QStringList{Poets});
}

void TestListWrite::folderSyncedAfterRename()
{
    // What a power cut needs: after the rename, the folder's entry is synced too. Watched from
    // the outside, in a writer of its own, by the calls it makes.
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    QVERIFY(writeAll(Poets, "Poe;1809;1849;\r\n"));
    QProcess writer;
    writer.start(strace,
                 {QStringLiteral("-f"), QStringLiteral("-e"), QStringLiteral("trace=openat,rename,fsync"),
                  QStringLiteral("-o"), QStringLiteral("calls.log"), QStringLiteral(VELMORA_INSERT_HELPER), Poets,
                  QStringLiteral("Keats"), QStringLiteral("1")});
    QVERIFY(writer.waitForFinished(30'000));
    if (writer.exitCode() != 0)
        QSKIP("strace cannot trace here");
    const QStringList calls = QString::fromLocal8Bit(readAll(QStringLiteral("calls.log"))).split(u'\n');
    const qsizetype rename = calls.indexOf(
        QRegularExpression(QStringLiteral(".*rename\\(\"\\.Poets.txt\\.velmora-\\w{6}\", \"Poets.txt\"\\) = 0.*")));
    QVERIFY2(rename >= 0, qPrintable(calls.join(u'\n')));
    const QRegularExpression openFolder(
        QStringLiteral(".*openat\\(AT_FDCWD, \"%1\", [^)]*O_DIRECTORY[^)]*\\) = (\\d+).*")
            .arg(QRegularExpression::escape(QDir::currentPath())));
    bool synced = false;
    for (qsizetype i = rename + 1; i < calls.size() && !synced; ++i) {
        const QRegularExpressionMatch folder = openFolder.match(calls[i]);
        if (folder.hasMatch())
            synced = calls.mid(i + 1).indexOf(
                         QRegularExpression(QStringLiteral(".*fsync\\(%1\\)\\s*= 0.*").arg(folder.captured(1))))
                >= 0;
    }
    QVERIFY2(synced, qPrintable(calls.join(u'\n')));
}

void TestListWrite::writerWaitsForLock()
{
    QVERIFY(writeAll(Poets, "Poe;1809;1849;\r\n"));
    LockHolder holder(Poets);
    QVERIFY(holder.locked());
    // The other program lets go once the writer waits for it, from a thread of its own.
    std::counting_semaphore<> waiting(0);
    std::atomic<int> waits = 0;
    std::atomic<bool> heldByOther = false;
    ListFileWriter::setLockWait([&](int fd, const QString &fileName) {
        ++waits;
        heldByOther = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        waiting.release();
        return fileName == Poets && ListFileWriter::blockUntilLocked(fd);
    });
    std::thread release([&] {
        // A writer that blocks without asking is let go after a long while, so the test fails, not hangs.
        waiting.try_acquire_for(std::chrono::seconds(30));
        holder.release();
    });
    const QString failure = failureOf([] { InsertRecord(ArtistCategory::Poets, "Keats", 1795, 1821); });
    waiting.release(); // a writer that never waited leaves the thread nothing to wait for
    release.join();
    QCOMPARE(failure, QString());
    QCOMPARE(waits.load(), 1);
    QVERIFY(heldByOther);
    QCOMPARE(readAll(Poets), QByteArray("Keats;1795;1821;\r\nPoe;1809;1849;\r\n"));
}

void TestListWrite::lockWaitGivenUpWritesNothing()
{
    const QByteArray before = "Poe;1809;1849;\r\n";
    QVERIFY(writeAll(Poets, before));
    const LockHolder holder(Poets);
    QVERIFY(holder.locked());
    ListFileWriter::setLockWait([](int, const QString &) { return false; });
    QCOMPARE(failureOf([] { InsertRecord(ArtistCategory::Poets, "Keats", 1795, 1821); }),
             createError(Poets, "Resource temporarily unavailable"));
    QCOMPARE(readAll(Poets), before);
    QCOMPARE(filesHere(), QStringList{Poets});
}

void TestListWrite::wholeFileWrite_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QByteArray>("reason"); // empty when the write succeeds

    const QByteArray device = "It is a device, not a regular file";
    QTest::newRow("folder") << QStringLiteral("directory") << QByteArray("Is a directory");
    QTest::newRow("fifo") << QStringLiteral("fifo") << QByteArray("It is a named pipe, not a regular file");
    QTest::newRow("socket") << QStringLiteral("socket") << QByteArray("It is a socket, not a regular file");
    QTest::newRow("device") << QStringLiteral("device") << device;
    QTest::newRow("device link") << QStringLiteral("device link") << device;
    QTest::newRow("dangling link") << QStringLiteral("dangling link") << QByteArray("No such file or directory");
    QTest::newRow("foreign link") << QStringLiteral("foreign link")
                                  << QByteArray("It is a symbolic link to a file that belongs to someone else");
    QTest::newRow("missing file created") << QStringLiteral("missing") << QByteArray();
    QTest::newRow("existing file replaced") << QStringLiteral("existing") << QByteArray();
    QTest::newRow("file-size limit") << QStringLiteral("size limit") << QByteArray("File too large");
}

void TestListWrite::wholeFileWrite()
{
    QFETCH(QString, situation);
    QFETCH(QByteArray, reason);
    const QString chart = QStringLiteral("chart.svg");
    const QByteArray bytes = QByteArray("<svg>").repeated(100);
    const QByteArray old = "old chart";

    if (situation == u"missing" || situation == u"existing" || situation == u"size limit") {
        constexpr mode_t Umask = 027;
        const mode_t previousUmask = ::umask(Umask);
        const auto restoreUmask = qScopeGuard([&] { ::umask(previousUmask); });
        // Someone else's file, with permissions of its own: the new file keeps both.
        constexpr uid_t OtherUser = 12345;
        constexpr mode_t OldMode = 0604;
        const bool exists = situation != u"missing";
        if (exists) {
            QVERIFY(writeAll(chart, old));
            QVERIFY(::chmod(QFile::encodeName(chart).constData(), OldMode) == 0);
        }
        const bool chowned
            = exists && ::geteuid() == 0 && ::chown(QFile::encodeName(chart).constData(), OtherUser, OtherUser) == 0;

        QString raised;
        if (situation == u"size limit") {
            struct rlimit previous
            {
            };
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
            constexpr rlim_t Limit = 100;
            const struct rlimit small = {Limit, previous.rlim_max};
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            try {
                writeWholeFile(chart, bytes);
            } catch (const ListFileError &error) {
                raised = error.details();
            }
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &previous) == 0);
            QCOMPARE(raised,
                     QStringLiteral("Stream write error: \"%1\": %2")
                         .arg(QDir::current().absoluteFilePath(chart), QString::fromLatin1(reason)));
            QCOMPARE(readAll(chart), old);
            QCOMPARE(filesHere(), QStringList{chart});
            return;
        }
        QCOMPARE(failureOf([&] { writeWholeFile(chart, bytes); }), QString());
        QCOMPARE(readAll(chart), bytes);
        QCOMPARE(filesHere(), QStringList{chart});
        struct stat status
        {
        };
        QVERIFY(::stat(QFile::encodeName(chart).constData(), &status) == 0);
        QCOMPARE(status.st_mode & 07777, exists ? OldMode : 0666 & ~Umask);
        if (chowned)
            QCOMPARE(status.st_uid, OtherUser);
        return;
    }

    const SpecialFile special(situation, chart);
    if (!special.made())
        QSKIP(qPrintable(special.whyNot()));
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(failureOf([&] { writeWholeFile(chart, bytes); }), createError(chart, reason));
    QVERIFY(special.unchanged());
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(TestListWrite)
#include "tst_listwrite.moc"
