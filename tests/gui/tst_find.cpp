// SPDX-License-Identifier: GPL-3.0-or-later
// Find from the keyboard: Enter shows the artist and closes it, Ctrl+Enter keeps it open, the hits
// take the line commands, the index is built once on another thread and kept while the lists are.
#include "AccessibilityRecorder.h"
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "FindArtistForm.h"
#include "FindIndex.h"
#include "FindPlacement.h"
#include "GuiTestSupport.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

namespace {

const QString Musicians = QStringLiteral("Musicians.txt");
// The counts the tests expect rest on this text: bach is in the first and third names, carl in the
// third, and dvorak matches the last once accents are ignored.
const QByteArray MusiciansText = "Johann Sebastian Bach;1685;1750;\r\n"
                                 "Georg Friedrich H\xc3\xa4ndel;1685;1759;\r\n"
                                 "Carl Philipp Emanuel Bach;1714;1788;\r\n"
                                 "Anton\xc3\xadn Dvo\xc5\x99\xc3\xa1k;1841;1904;\r\n";

} // namespace

// init() opens the window before each test, with no query shown. A test that uses Find calls
// openFind() first: it sets m_find, which box(), hits() and typeAndWait() use unchecked. The test
// then types, waits for hits and presses keys, and looks at the window, the files, the messages or
// the screen reader events.
class TestFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void enterShowsArtistClosesAndTells();
    void ctrlEnterKeepsFindOpen();
    void reopeningTypesIntoTheSearchBox();
    void controlsAreNamed();
    void hitsTakeTheLineCommands();
    void indexIsKeptWhileListsAre();
    void unreadableListIsReported();
    void placedBesideTheWindow_data();
    void placedBesideTheWindow();

private:
    FindArtistForm *openFind();
    void typeAndWait(const QString &text, int hits);
    QLineEdit *box() const { return m_find->findChild<QLineEdit *>(QStringLiteral("edtFind")); }
    QListWidget *hits() const { return m_find->findChild<QListWidget *>(QStringLiteral("lstbxFound")); }

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
    std::unique_ptr<TfContemporaries> m_window;
    FindArtistForm *m_find = nullptr;
    QStringList m_questions;
};

void TestFind::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(writeAll(Musicians, MusiciansText));
    QVERIFY(writeAll(QStringLiteral("Poets.txt"), "John Keats;1795;1821;\r\n"));
    m_recorder.emplace();
    m_questions.clear();
    m_window = std::make_unique<TfContemporaries>();
    // Answers yes in place of the user and keeps the wording of the question.
    m_window->actions()->setConfirmation([this](const QString &question) {
        m_questions.append(question);
        return true;
    });
    showActive(m_window.get());
}

void TestFind::cleanup()
{
    m_window.reset();
    // Find is the window's child and went with it, so the pointer would dangle.
    m_find = nullptr;
    m_recorder.reset();
    m_folder.reset();
}

// The window is made active before the shortcut, since Find may have had the activation, and Find
// after it, so that its focus counts. Returns null if there is no such form; visibility is not
// checked here.
FindArtistForm *TestFind::openFind()
{
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
    m_find = m_window->findChild<FindArtistForm *>();
    if (m_find)
        QApplication::setActiveWindow(m_find);
    return m_find;
}

// Selects the old text so that typing replaces it, then waits, as the first search needs the
// index. A timeout returns from this helper alone: the test is marked failed but goes on.
void TestFind::typeAndWait(const QString &text, int count)
{
    box()->selectAll();
    typeText(box(), text);
    QTRY_COMPARE(hits()->count(), count);
}

// Dvořák was born in 1841 and the last of the others, Keats, died in 1821. The sentence therefore
// says that he had no contemporaries, while his own line is still listed and takes the focus.
void TestFind::enterShowsArtistClosesAndTells()
{
    QVERIFY(openFind());
    QCOMPARE(QApplication::focusWidget(), box());
    typeAndWait(QStringLiteral("dvorak"), 1);
    // Made after the typing, so that it records what Return brings about.
    AccessibilityRecorder recorder;
    QTest::keyClick(box(), Qt::Key_Return);
    QVERIFY(!m_find->isVisible());
    // A desktop may hand the window the keyboard before the program's next turn.
    QApplication::setActiveWindow(m_window.get());
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(),
             QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k"));
    // The keyboard is on the artist's own line.
    ResultListView *musicians = m_window->resultList(ArtistCategory::Musicians);
    QTRY_COMPARE(QApplication::focusWidget(), musicians);
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->line(musicians->currentIndex().row()).text(),
             QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k 1841-1904"));
    // The answer is told after the screen reader has been told where the focus is.
    const QString sentence = QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k, 1841\u20131904: no contemporaries");
    QTRY_COMPARE(recorder.announcements(), QStringList{sentence});
    // Both start at -1, so an event that never came differs from one at index 0. The loop keeps
    // the last of each, and the announcement has to come after the last focus event on his line.
    qsizetype line = -1;
    qsizetype told = -1;
    for (qsizetype i = 0; i < recorder.events.size(); ++i) {
        const AccessibilityRecorder::Event &event = recorder.events[i];
        if (event.type == QAccessible::Focus && event.object == musicians
            && event.child == musicians->currentIndex().row())
            line = i;
        if (event.role == QAccessible::Notification)
            told = i;
    }
    QVERIFY(line >= 0);
    QVERIFY2(told > line, qPrintable(QStringLiteral("line %1, told %2").arg(line).arg(told)));
}

void TestFind::ctrlEnterKeepsFindOpen()
{
    QVERIFY(openFind());
    typeAndWait(QStringLiteral("bach"), 2);
    // Chooses a hit in the list; Ctrl+Enter in the search box then shows the chosen one.
    QTest::keyClick(hits(), Qt::Key_Down);
    AccessibilityRecorder recorder;
    QTest::keyClick(box(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(m_find->isVisible());
    QCOMPARE(QApplication::activeWindow(), m_find);
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(), QStringLiteral("Johann Sebastian Bach"));
    QTRY_COMPARE(recorder.announcements().size(), 1);
    QVERIFY(recorder.announcements()[0].startsWith(QStringLiteral("Johann Sebastian Bach, 1685\u20131750: ")));
    // Esc leaves Find; the keyboard goes on from the artist shown.
    QTest::keyClick(box(), Qt::Key_Escape);
    QVERIFY(!m_find->isVisible());
    ResultListView *musicians = m_window->resultList(ArtistCategory::Musicians);
    QTRY_COMPARE(QApplication::focusWidget(), musicians);
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->line(musicians->currentIndex().row()).text(),
             QStringLiteral("Johann Sebastian Bach 1685-1750"));
}

void TestFind::reopeningTypesIntoTheSearchBox()
{
    QVERIFY(openFind());
    typeAndWait(QStringLiteral("bach"), 2);
    // Moves the focus off the search box before Esc, so that finding it there after reopening
    // shows that Find put it back.
    hits()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(hits(), Qt::Key_Escape);
    QVERIFY(!m_find->isVisible());
    QVERIFY(openFind());
    QCOMPARE(QApplication::focusWidget(), box());
    QCOMPARE(box()->selectedText(), QStringLiteral("bach")); // typing replaces the last search
    typeText(box(), QStringLiteral("keats"));
    QCOMPARE(box()->text(), QStringLiteral("keats"));
    QTRY_COMPARE(hits()->count(), 1);
}

void TestFind::controlsAreNamed()
{
    QVERIFY(openFind());
    // The name is what a screen reader speaks. Qt caches the interface and owns it, so it is not
    // deleted here.
    const auto name
        = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    QCOMPARE(name(box()), QStringLiteral("Search"));
    QCOMPARE(name(hits()), QStringLiteral("Artists found"));
    auto *clear = box()->findChild<QToolButton *>();
    QVERIFY(clear);
    QCOMPARE(name(clear), QStringLiteral("Clear search"));
}

void TestFind::hitsTakeTheLineCommands()
{
    QVERIFY(openFind());
    typeAndWait(QStringLiteral("carl"), 1);
    // F2 from the search box: the window showed nothing, so it shows the edited artist after.
    bool edited = false;
    QTimer poll;
    // F2 does not return until the dialog closes, so a timer running in the dialog's own event
    // loop fills it in. It stops before accept(), so the form is handled once.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *form = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll.stop();
            edited = form->findChild<QLineEdit *>(QStringLiteral("edtName"))->text() == u"Carl Philipp Emanuel Bach";
            form->findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1789"));
            form->accept();
        }
    });
    poll.start(10);
    QTest::keyClick(box(), Qt::Key_F2);
    QVERIFY(edited);
    QCOMPARE(readAll(Musicians), QByteArray(MusiciansText).replace("1714;1788;", "1714;1789;"));
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(), QStringLiteral("Carl Philipp Emanuel Bach"));
    QTRY_COMPARE(hits()->count(), 1); // searched again once the index has read the new list
    // The count is 1 before and after the edit; the year 1789 shows that the hit comes from the
    // new list.
    QTRY_COMPARE(hits()->item(0)->text(), QStringLiteral("Carl Philipp Emanuel Bach (Musicians, 1714\u20131789)"));

    // The context menu of a hit: the line commands, nothing about the window's lists. (The
    // offscreen platform does not give Find back its activation when the dialog closes.)
    QApplication::setActiveWindow(m_find);
    hits()->setFocus(Qt::TabFocusReason);
    QStringList entries;
    // In place before the key press, so that the entries are noted while the menu is open.
    WhenMenuOpens menu([&](QMenu *open) {
        for (const QAction *action : open->actions())
            entries.append(shownCaption(action->text()));
    });
    QTest::keyClick(hits(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(entries, (QStringList{"Show Contemporaries", "Edit Artist\u2026", "Remove Artist\u2026", "Copy"}));

    // Delete is the hit list's, where the keyboard is (the platform may still be moving the
    // activation the closed dialog left).
    QApplication::setActiveWindow(m_find);
    hits()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(hits()->hasFocus());
    QTest::keyClick(hits(), Qt::Key_Delete);
    // The question names 1789, so the hit removed is the edited record and not the one found
    // first.
    QCOMPARE(m_questions,
             QStringList{QStringLiteral("Remove Carl Philipp Emanuel Bach (1714\u20131789) from Musicians?")});
    QVERIFY(!readAll(Musicians).contains("Carl"));
    QTRY_COMPARE(hits()->count(), 0);
    QVERIFY(m_recorder->messages.isEmpty());
}

// Counting ready tells how often the index was built: once for two openings of Find, and again
// after a list has changed on disk.
void TestFind::indexIsKeptWhileListsAre()
{
    QVERIFY(openFind());
    auto *index = m_window->actions()->findChild<FindIndex *>();
    QVERIFY(index);
    QSignalSpy built(index, &FindIndex::ready);
    typeAndWait(QStringLiteral("bach"), 2);
    QCOMPARE(built.size(), 1);
    QTest::keyClick(box(), Qt::Key_Escape);
    QVERIFY(openFind());
    typeAndWait(QStringLiteral("keats"), 1); // at once: nothing is read again
    QCOMPARE(built.size(), 1);

    // A list written by another program: the next keystroke finds the index out of date.
    QVERIFY(writeAll(QStringLiteral("Poets.txt"), "John Keats;1795;1821;\r\nPercy Bysshe Shelley;1792;1822;\r\n"));
    box()->selectAll();
    typeText(box(), QStringLiteral("shelley"));
    // Checked without waiting: right after the typing the old hits are gone and the status says
    // why. A wait here could let the new index arrive first.
    QCOMPARE(m_find->findChild<QLabel *>(QStringLiteral("lblFindStatus"))->text(),
             QStringLiteral("Reading the lists\u2026"));
    QCOMPARE(hits()->count(), 0);
    QTRY_COMPARE(hits()->count(), 1); // the search typed meanwhile runs when the index is ready
    QCOMPARE(built.size(), 2);
    QVERIFY(m_find->findChild<QLabel *>(QStringLiteral("lblFindStatus"))->text().isEmpty());
}

void TestFind::unreadableListIsReported()
{
    // A folder with the list's name cannot be read as a file, whatever rights the user running the
    // test has.
    QVERIFY(QFile::remove(QStringLiteral("Poets.txt")) && QDir().mkdir(QStringLiteral("Poets.txt")));
    QVERIFY(openFind());
    typeAndWait(QStringLiteral("bach"), 2); // the other lists are still searched
    QTRY_COMPARE(m_recorder->messages.size(), 1);
    QCOMPARE(m_recorder->messages[0].kind, MessageBox::Kind::Stop);
    QVERIFY2(m_recorder->messages[0].text.contains(QDir::current().absoluteFilePath(QStringLiteral("Poets.txt"))),
             qPrintable(m_recorder->messages[0].text));
    m_recorder->messages.clear();
}

// Find is 360 by 340 and stands 8 pixels from the window. In each of the first three rows it fits
// on one side only.
void TestFind::placedBesideTheWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("placed");

    const QSize find(360, 340);
    const QRect screen(0, 0, 1600, 1000);
    // 200 + 640 + 8 = 848, and the right edge at 848 + 360 = 1208 is within 1600.
    QTest::newRow("room on the right") << QRect(200, 100, 640, 600) << screen << QRect(QPoint(848, 100), find);
    // On the right it would end at 900 + 640 + 8 + 360 = 1908, past 1600, so x is 900 - 8 - 360 =
    // 532.
    QTest::newRow("room on the left only") << QRect(900, 100, 640, 600) << screen << QRect(QPoint(532, 100), find);
    // On the right it would end at 1308, past 1200, and on the left start at -68. Below, y is 600
    // + 8 = 608 and the bottom 948, within 1000.
    QTest::newRow("room below only") << QRect(300, 0, 640, 600) << QRect(0, 0, 1200, 1000)
                                     << QRect(QPoint(300, 608), find);
    // There is room on the right, but from 800 down it would end at 1140, so y moves up to 1000 -
    // 340 = 660.
    QTest::newRow("kept on the screen") << QRect(100, 800, 640, 600) << screen << QRect(QPoint(748, 660), find);
    // The right would end at 1088, the left start at -288 and below end at 965, all off the
    // screen. Find then overlaps the window, against the right edge: 800 - 360 = 440.
    QTest::newRow("no room anywhere") << QRect(80, 17, 640, 600) << QRect(0, 0, 800, 640)
                                      << QRect(QPoint(440, 17), find);
}

void TestFind::placedBesideTheWindow()
{
    QFETCH(QRect, window);
    QFETCH(QRect, screen);
    QFETCH(QRect, placed);
    const QRect outer = besideWindow(window, placed.size(), screen);
    QCOMPARE(outer, placed);
    // Checked apart from the expected place, so a row that expects a place off the screen fails
    // too. A form wider than the screen cannot fit and is let through.
    QVERIFY(screen.contains(outer) || outer.width() > screen.width());
}

int main(int argc, char *argv[])
{
    // Made before the test, which holds a window, and destroyed after it.
    VelmoraApplication app(argc, argv);
    TestFind test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_find.moc"
