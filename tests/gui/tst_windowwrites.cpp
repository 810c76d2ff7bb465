// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the window writes a file, against what a hostile or unlucky user leaves in the
// file's place: the write is refused with a message naming the file, nothing moves, and the
// window goes on working.
#include "ArtistActions.h"
#include "GuiTestSupport.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "TimelineWindow.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"
#include "core/SpecialFiles.h"

#include <QtGui/QUndoStack>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString Musicians = QStringLiteral("Musicians.txt");
const QString Poets = QStringLiteral("Poets.txt");
const QString Picture = QStringLiteral("timeline.png");
const QByteArray MusiciansText = "Johann Sebastian Bach;1685;1750;\r\n"
                                 "Georg Friedrich H\xc3\xa4ndel;1685;1759;\r\n"
                                 "Carl Philipp Emanuel Bach;1714;1788;\r\n";
const QByteArray PoetsText = "John Keats;1795;1821;\r\n";
const QByteArray OldPicture = "an older picture";
const QString FileSizeLimit = QStringLiteral("file-size limit");

volatile std::sig_atomic_t fileSizeSignals = 0;

void countFileSizeSignal(int)
{
    fileSizeSignals = fileSizeSignals + 1;
}

// A file-size limit for this process while it lives, as `ulimit -f` sets one. Where nothing
// ignores SIGXFSZ yet, the kernel's signal would end the program: it is counted instead, so the
// test can say so and go on.
class LowFileSizeLimit final
{
public:
    LowFileSizeLimit()
    {
        constexpr rlim_t Limit = 8; // bytes: less than any list or picture written here
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        const struct rlimit low = {Limit, m_old.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &low) == 0;
        ::sigaction(SIGXFSZ, nullptr, &m_oldAction);
        if (m_oldAction.sa_handler == SIG_DFL) {
            struct sigaction counting
            {
            };
            counting.sa_handler = countFileSizeSignal;
            ::sigaction(SIGXFSZ, &counting, nullptr);
        }
        fileSizeSignals = 0;
    }
    ~LowFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // Put back only our own handler: a writer that ignored the signal meanwhile keeps it so.
        struct sigaction now
        {
        };
        ::sigaction(SIGXFSZ, nullptr, &now);
        if (now.sa_handler == countFileSizeSignal)
            ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
    }
    LowFileSizeLimit(const LowFileSizeLimit &) = delete;
    LowFileSizeLimit &operator=(const LowFileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    struct rlimit m_old
    {
    };
    struct sigaction m_oldAction
    {
    };
    bool m_set = false;
};

// What is in the folder and in the one a link points into, hidden names included, each with its
// file type: a write must neither add a name nor put a file in the place of a pipe or a device.
QStringList entriesHere()
{
    constexpr auto All = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList names = QDir().entryList(All, QDir::Name);
    for (const QString &name : QDir(QStringLiteral("elsewhere")).entryList(All, QDir::Name))
        names.append(QStringLiteral("elsewhere/") + name);
    QStringList entries;
    for (const QString &name : std::as_const(names)) {
        struct stat status
        {
        };
        ::lstat(QFile::encodeName(name).constData(), &status);
        entries.append(QStringLiteral("%1 (%2)").arg(name).arg(status.st_mode & S_IFMT, 0, 8));
    }
    return entries;
}

} // namespace

class TestWindowWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hostileFileRefused_data();
    void hostileFileRefused();

private:
    void openWindow();
    void yearQuery(const QString &year);
    void selectBach();
    void place();
    void act(const QString &action);
    bool putBack();

    QString m_situation;
    bool m_placeAtQuestion = false;
    bool m_placed = false;
    QString m_target; // the file whose place the thing takes
    QByteArray m_targetBytes; // its bytes just before
    QStringList m_entries; // the folders' names just before
    QByteArray m_otherListBytes;
    std::optional<SpecialFile> m_thing;
    std::optional<LowFileSizeLimit> m_limit;

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
    std::unique_ptr<TfContemporaries> m_window;
    TimelineWindow *m_timeline = nullptr;
};

void TestWindowWrites::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(writeAll(Musicians, MusiciansText));
    QVERIFY(writeAll(Poets, PoetsText));
    m_recorder.emplace();
    fileSizeSignals = 0;
}

void TestWindowWrites::cleanup()
{
    m_limit.reset();
    TimelineWindow::setSaveFileChooser({});
    m_window.reset();
    m_timeline = nullptr;
    m_thing.reset();
    m_recorder.reset();
    m_folder.reset();
}

void TestWindowWrites::openWindow()
{
    m_window = std::make_unique<TfContemporaries>();
    m_window->actions()->setConfirmation([this](const QString &) {
        if (std::exchange(m_placeAtQuestion, false))
            place(); // a removal meets the thing between its question and its write
        return true;
    });
    showActive(m_window.get());
}

void TestWindowWrites::yearQuery(const QString &year)
{
    m_window->findChild<QLineEdit *>(QStringLiteral("edtYear"))->setText(year);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnCheckYear")), Qt::LeftButton);
}

void TestWindowWrites::selectBach()
{
    yearQuery(QStringLiteral("1750"));
    ResultListView *list = m_window->resultList(ArtistCategory::Musicians);
    const ResultListModel *model = m_window->results(ArtistCategory::Musicians);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->line(row).text() == u"Johann Sebastian Bach 1685-1750")
            list->setCurrentIndex(model->index(row));
    }
    list->setFocus(Qt::OtherFocusReason);
}

// The thing takes the file's place, or the limit is lowered; either just before the write.
void TestWindowWrites::place()
{
    m_placed = true;
    m_targetBytes = readAll(m_target);
    m_otherListBytes = readAll(m_target == Musicians ? Poets : Musicians);
    if (m_situation == FileSizeLimit) {
        m_entries = entriesHere();
        m_limit.emplace();
        return;
    }
    QFile::remove(m_target);
    m_thing.emplace(m_situation, m_target);
    m_entries = entriesHere();
}

void TestWindowWrites::act(const QString &action)
{
    if (action == u"add") {
        whenModalOpens([this](QWidget *form) {
            typeText(form->findChild<QComboBox *>(QStringLiteral("cmbxType")), QStringLiteral("m"));
            form->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("Arcangelo Corelli"));
            form->findChild<QLineEdit *>(QStringLiteral("edtBirthYear"))->setText(QStringLiteral("1653"));
            form->findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1713"));
            place();
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnAddRecord")), Qt::LeftButton);
            m_limit.reset();
            form->close();
        });
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnAddPerson")), Qt::LeftButton);
    } else if (action.startsWith(u"edit")) {
        const bool move = action == u"edit with move";
        whenModalOpens([this, move](QWidget *form) {
            form->findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1751"));
            if (move)
                form->findChild<QComboBox *>(QStringLiteral("cmbxType"))
                    ->setCurrentIndex(categoryIndex(ArtistCategory::Poets));
            place();
            form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        });
        QTest::keyClick(m_window->resultList(ArtistCategory::Musicians), Qt::Key_F2);
    } else if (action == u"remove") {
        m_placeAtQuestion = true;
        QTest::keyClick(m_window->resultList(ArtistCategory::Musicians), Qt::Key_Delete);
    } else if (action == u"timeline export") {
        place();
        QApplication::setActiveWindow(m_timeline);
        QTest::keyClick(m_timeline, Qt::Key_S, Qt::ControlModifier);
    } else {
        place();
        QApplication::setActiveWindow(m_window.get());
        m_window->resultList(ArtistCategory::Musicians)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_window.get(), Qt::Key_Z,
                        action == u"redo" ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    }
    m_limit.reset();
}

// The file as it was, so that the window's next query has all its lists again.
bool TestWindowWrites::putBack()
{
    if (!m_thing)
        return true;
    m_thing.reset();
    const QByteArray path = QFile::encodeName(m_target);
    return (::rmdir(path.constData()) == 0 || ::unlink(path.constData()) == 0) && writeAll(m_target, m_targetBytes);
}

void TestWindowWrites::hostileFileRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("situation");

    // Each thing is placed just before the write it meets: the window must first read the list to
    // show the line that edit and remove act on, and undo and redo need a change made first. So
    // add, edit and remove meet it while their dialog or question is open, undo and redo after
    // the change they step over, and the move in the list it moves into. A file-size limit meets
    // the ordinary file instead. A full disk needs a small file system of its own, mounted; it
    // has no row (a link to /dev/full is a device, refused as the device rows are).
    // The export rows come first: once a list was written, the process ignores SIGXFSZ, which
    // would hide an export that does not.
    const QStringList situations{QStringLiteral("directory"),    QStringLiteral("fifo"),
                                 QStringLiteral("socket"),       QStringLiteral("device"),
                                 QStringLiteral("device link"),  QStringLiteral("dangling link"),
                                 QStringLiteral("foreign link"), FileSizeLimit};
    for (const char *action : {"timeline export", "add", "edit", "edit with move", "remove", "undo", "redo"}) {
        for (const QString &situation : situations)
            QTest::addRow("%s, %s", action, qPrintable(situation)) << QString::fromLatin1(action) << situation;
    }
}

void TestWindowWrites::hostileFileRefused()
{
    QFETCH(QString, action);
    QFETCH(QString, situation);
    m_situation = situation;
    const bool exporting = action == u"timeline export";
    m_target = exporting ? Picture : action == u"edit with move" ? Poets : Musicians;

    openWindow();
    if (exporting) {
        QTest::keyClick(m_window.get(), Qt::Key_T, Qt::ControlModifier);
        m_timeline = m_window->findChild<TimelineWindow *>();
        QVERIFY(m_timeline && m_timeline->isVisible());
        yearQuery(QStringLiteral("1750"));
        TimelineWindow::setSaveFileChooser(
            [](QWidget *, const QString &) { return QDir::current().absoluteFilePath(Picture); });
        if (situation == FileSizeLimit)
            QVERIFY(writeAll(Picture, OldPicture));
    } else if (action == u"undo" || action == u"redo") {
        selectBach();
        QTest::keyClick(m_window->resultList(ArtistCategory::Musicians), Qt::Key_Delete);
        if (action == u"redo")
            m_window->actions()->undoStack()->undo();
        QCOMPARE(readAll(Musicians), action == u"undo" ? QByteArray(MusiciansText).remove(0, 34) : MusiciansText);
        QVERIFY(m_recorder->messages.isEmpty());
    } else if (action != u"add") {
        selectBach();
    }
    QUndoStack *undo = m_window->actions()->undoStack();
    const int steps = undo->count();
    const int step = undo->index();

    act(action);
    QVERIFY2(m_placed, "the action never reached its write");
    if (m_thing && !m_thing->made())
        QSKIP(qPrintable(m_thing->whyNot()));
    QVERIFY(!QApplication::activeModalWidget());

    // Refused, with the file named, and nothing written anywhere.
    const QString path = QDir::current().absoluteFilePath(m_target);
    QString message;
    if (exporting) {
        message = m_timeline->findChild<QLabel *>(QStringLiteral("timelineStatus"))->text();
        QVERIFY2(message.startsWith(u"Not saved"), qPrintable(message));
    } else {
        QVERIFY(!m_recorder->messages.isEmpty());
        QCOMPARE(m_recorder->messages[0].kind, MessageBox::Kind::Stop);
        message = m_recorder->messages[0].text;
    }
    // A short write has the one message that names no file.
    QVERIFY2(message.contains(path) || (situation == FileSizeLimit && message == u"Stream write error."),
             qPrintable(message));
    QVERIFY2(fileSizeSignals == 0, "SIGXFSZ would have ended the program");
    if (m_thing)
        QVERIFY2(m_thing->unchanged(), "the thing in the file's place changed, or was written through");
    else
        QCOMPARE(readAll(m_target), m_targetBytes);
    QCOMPARE(readAll(m_target == Musicians ? Poets : Musicians), m_otherListBytes);
    QCOMPARE(entriesHere(), m_entries);
    QCOMPARE(undo->count(), steps);
    QCOMPARE(undo->index(), step);

    // The window goes on: the next query answers from the lists as they are again.
    QVERIFY(putBack());
    const qsizetype reported = m_recorder->messages.size();
    yearQuery(QStringLiteral("1750"));
    QCOMPARE(m_recorder->messages.size(), reported);
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->rowCount(),
             action == u"undo" ? 2 : 3); // Bach stays removed where the undo was refused
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestWindowWrites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowwrites.moc"
