// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the lists from the main window: following a result, editing, removing, undo and
// redo, copying and finding, driven as a user would on the offscreen platform.
#include "AddArtistForm.h"
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "EditArtistForm.h"
#include "FindArtistForm.h"
#include "GuiTestSupport.h"
#include "LockWaitDialog.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "TimelineView.h"
#include "TimelineWindow.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtGui/QClipboard>
#include <QtGui/QUndoStack>
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressDialog>

#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// The name is relative, so it means the file in the current folder; checks on a message build the
// full path from QDir::current().
const QString Musicians = QStringLiteral("Musicians.txt");
// The line endings are mixed: Händel's line ends in a bare \n, the others in \r\n. Comparing whole
// files byte for byte therefore also shows whether an edit or an undo changed the ending of a line
// it should have left alone.
const QByteArray MusiciansText = "Johann Sebastian Bach;1685;1750;\r\n"
                                 "Georg Friedrich H\xc3\xa4ndel;1685;1759;\n"
                                 "Carl Philipp Emanuel Bach;1714;1788;\r\n"
                                 "Anton\xc3\xadn Dvo\xc5\x99\xc3\xa1k;1841;1904;\r\n";

} // namespace

// init() lays out the lists before each test function, but does not open the window. A test calls
// openWindow() once its files are as it wants them, asks a year with yearQuery(), picks a line
// with selectResult() and presses a key on it, then reads back the files, messages and questions.
// editChecks() and the two lock tests work without a window; m_window is null there, and
// yearQuery() and selectResult() use it unchecked.
class TestEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void followResultRunsArtistQuery();
    void removeAsksOnceAndUndoRestoresBytes();
    void undoRefusedAfterOutsideChange();
    void undoNoteShowsNameAsTyped();
    void editReplacesLineAndShowsQueryAgain();
    void editMovesToOtherList();
    // Qt Test pairs this with editChecks() by the _data suffix and runs that once for each row.
    void editChecks_data();
    void editChecks();
    void editRefusesRecordAnotherLineHolds();
    void editNameYearAndTypeKeepsBytes();
    void insertFromAddDialogIsUndoable();
    void copyAndCopyAll();
    void findAnyPartOfName();
    void timelineFollowsQueries();
    void closedTimelineBuildsNoRows();
    void lockWaitEndsWhenFree();
    void lockWaitCanBeCancelled();

private:
    TfContemporaries &openWindow();
    ResultListView *selectResult(ArtistCategory category, const QString &text);
    void yearQuery(const QString &year);
    // Filled by the confirmation set in openWindow(), so a test can see what was asked and how
    // often.
    QStringList questions;

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
    std::unique_ptr<TfContemporaries> m_window;
};

// Runs before each test function and each row of editChecks(). If a check fails here, the test is
// marked failed and its body is not run.
void TestEditing::init()
{
    // The folder comes first, since the list names written next are relative.
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(writeAll(Musicians, MusiciansText));
    QVERIFY(writeAll(QStringLiteral("Poets.txt"), "John Keats;1795;1821;\r\n"));
    m_recorder.emplace();
    questions.clear();
}

// The window goes first, while the recorder and the folder it was opened in still exist.
void TestEditing::cleanup()
{
    m_window.reset();
    m_recorder.reset();
    m_folder.reset();
}

// Called by the test and not by init(), which leaves room to change a list first, as
// undoNoteShowsNameAsTyped() does.
TfContemporaries &TestEditing::openWindow()
{
    m_window = std::make_unique<TfContemporaries>();
    // Answers yes at once in place of the user. The lambda holds this, which outlives the window.
    m_window->actions()->setConfirmation([this](const QString &question) {
        questions.append(question);
        return true;
    });
    showActive(m_window.get());
    return *m_window;
}

// Goes through the text box and the button, so their connection is tested too. Callers read the
// results straight after it, without waiting.
void TestEditing::yearQuery(const QString &year)
{
    m_window->findChild<QLineEdit *>(QStringLiteral("edtYear"))->setText(year);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnCheckYear")), Qt::LeftButton);
}

// Finds the line by its shown text, such as "John Keats 1795-1821". Without a match the current
// index is not touched and nothing fails, so a caller that needs to know checks currentIndex(); of
// several equal lines the last is taken.
ResultListView *TestEditing::selectResult(ArtistCategory category, const QString &text)
{
    ResultListView *list = m_window->resultList(category);
    const ResultListModel *model = m_window->results(category);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->line(row).text() == text)
            list->setCurrentIndex(model->index(row));
    }
    list->setFocus(Qt::OtherFocusReason);
    return list;
}

// Händel lived from 1685 to 1759, so 1750 lists him. Return on his line replaces the year query
// with an artist query: the year box is emptied and the poets' selector has no selection.
void TestEditing::followResultRunsArtistQuery()
{
    openWindow();
    yearQuery(QStringLiteral("1750"));
    ResultListView *list
        = selectResult(ArtistCategory::Musicians, QStringLiteral("Georg Friedrich H\u00e4ndel 1685-1759"));
    QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(),
             QStringLiteral("Georg Friedrich H\u00e4ndel"));
    QVERIFY(m_window->findChild<QLineEdit *>(QStringLiteral("edtYear"))->text().isEmpty());
    QCOMPARE(m_window->selector(ArtistCategory::Poets)->currentIndex(), -1);
    // The span is Handel's lifetime: both Bachs of his time, not Dvorak.
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->rowCount(), 3);
}

// Removes one record, then undoes and redoes it twice. The files are compared whole, so a changed
// byte in a neighbouring line fails as well.
void TestEditing::removeAsksOnceAndUndoRestoresBytes()
{
    openWindow();
    yearQuery(QStringLiteral("1750"));
    QTest::keyClick(selectResult(ArtistCategory::Musicians, QStringLiteral("Johann Sebastian Bach 1685-1750")),
                    Qt::Key_Delete);
    // Comparing the whole list proves that this was the one question asked by then, not just one
    // among others.
    QCOMPARE(questions, QStringList{QStringLiteral("Remove Johann Sebastian Bach (1685\u20131750) from Musicians?")});
    // The first line is 34 bytes: 21 for the name, 11 for the years with their semicolons and 2
    // for the line ending.
    const QByteArray removed = QByteArray(MusiciansText).remove(0, 34);
    QCOMPARE(readAll(Musicians), removed);
    // The selector has to follow the file: -1 means that the name is no longer offered.
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->findText(QStringLiteral("Johann Sebastian Bach")), -1);

    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readAll(Musicians), MusiciansText);
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->count(), 4);
    // Ctrl+Shift+Z redoes, and so does Ctrl+Y below; the undo between them gives the second one
    // something to redo.
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(readAll(Musicians), removed);
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(readAll(Musicians), removed);
    QVERIFY(m_recorder->messages.isEmpty());
}

// The note is a tooltip, which renders text that looks like markup; a name is shown as typed.
void TestEditing::undoNoteShowsNameAsTyped()
{
    // Written before the window opens, in place of Keats. It is the only poet, so 1800, which lies
    // in 1795-1821, lists it and its removal leaves an empty file.
    QVERIFY(writeAll(QStringLiteral("Poets.txt"), "<b>Bold</b> & Co;1795;1821;\r\n"));
    openWindow();
    yearQuery(QStringLiteral("1800"));
    QTest::keyClick(selectResult(ArtistCategory::Poets, QStringLiteral("<b>Bold</b> & Co 1795-1821")), Qt::Key_Delete);
    QCOMPARE(readAll(QStringLiteral("Poets.txt")), QByteArray());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The tooltip may come up a little after the key press, so it is waited for.
    QTRY_VERIFY(QToolTip::isVisible());
    const QString note = QToolTip::text();
    // The note has to carry the name escaped, with its angle brackets and ampersand as entities.
    // Unescaped, the tooltip would set Bold in bold type and the typed tags would vanish.
    QVERIFY2(note.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; Co")), qPrintable(note));
    QVERIFY(m_recorder->messages.isEmpty());
    // The tooltip is shared by the whole program and could outlast this test.
    QToolTip::hideText();
}

// After the removal another writer adds Corelli to the file. Putting the old text back would lose
// that line, so the undo has to leave the file alone, report once with the full path and keep its
// step on the stack.
void TestEditing::undoRefusedAfterOutsideChange()
{
    openWindow();
    yearQuery(QStringLiteral("1750"));
    QTest::keyClick(selectResult(ArtistCategory::Musicians, QStringLiteral("Johann Sebastian Bach 1685-1750")),
                    Qt::Key_Delete);
    const QByteArray outside = readAll(Musicians) + "Arcangelo Corelli;1653;1713;\r\n";
    QVERIFY(writeAll(Musicians, outside));

    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readAll(Musicians), outside);
    QCOMPARE(m_recorder->messages.size(), 1);
    QVERIFY2(m_recorder->messages[0].text.contains(QDir::current().absoluteFilePath(Musicians)),
             qPrintable(m_recorder->messages[0].text));
    QVERIFY(m_window->actions()->undoStack()->canUndo()); // still there, for after the file is put back
}

// Only the year of death changes, from 1750 to 1751. The record still covers 1750, so the query
// asked again finds it and the list keeps its three rows.
void TestEditing::editReplacesLineAndShowsQueryAgain()
{
    openWindow();
    yearQuery(QStringLiteral("1750"));
    // Set up before F2 is pressed: the key press does not return until the dialog closes, so the
    // steps taken in the dialog have to be waiting for it.
    whenModalOpens([](QWidget *form) {
        form->findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1751"));
        static_cast<QDialog *>(form)->accept();
    });
    QTest::keyClick(selectResult(ArtistCategory::Musicians, QStringLiteral("Johann Sebastian Bach 1685-1750")),
                    Qt::Key_F2);
    QCOMPARE(readAll(Musicians), QByteArray(MusiciansText).replace("Bach;1685;1750;", "Bach;1685;1751;"));
    // The year query again, with the line as it is now.
    QCOMPARE(m_window->yearText(), QStringLiteral("1750"));
    // No artist is selected: the edit has not turned the year query into an artist query.
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentIndex(), -1);
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->rowCount(), 3);
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->line(0).text(),
             QStringLiteral("Johann Sebastian Bach 1685-1751"));
    // A text box keeps Ctrl+Z for its own text; anywhere else it undoes the edit. The offscreen
    // platform does not give the window back its activation when a dialog closes.
    QApplication::setActiveWindow(m_window.get());
    m_window->resultList(ArtistCategory::Musicians)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readAll(Musicians), MusiciansText);
}

// A change of type takes the line out of one file and puts it into another in a single save.
void TestEditing::editMovesToOtherList()
{
    openWindow();
    yearQuery(QStringLiteral("1750"));
    whenModalOpens([](QWidget *form) {
        auto *type = form->findChild<QComboBox *>(QStringLiteral("cmbxType"));
        type->setCurrentIndex(categoryIndex(ArtistCategory::Poets));
        static_cast<QDialog *>(form)->accept();
    });
    QTest::keyClick(selectResult(ArtistCategory::Musicians, QStringLiteral("Carl Philipp Emanuel Bach 1714-1788")),
                    Qt::Key_F2);
    QVERIFY(!readAll(Musicians).contains("Carl Philipp"));
    // The moved line stands ahead of Keats, with its name and years unchanged.
    QCOMPARE(readAll(QStringLiteral("Poets.txt")),
             QByteArray("Carl Philipp Emanuel Bach;1714;1788;\r\nJohn Keats;1795;1821;\r\n"));
    // The year query again: the record is listed with the poets now.
    QCOMPARE(m_window->results(ArtistCategory::Poets)->rowCount(), 1);
    QCOMPARE(m_window->results(ArtistCategory::Poets)->line(0).text(),
             QStringLiteral("Carl Philipp Emanuel Bach 1714-1788"));
    // Johann Sebastian Bach and Händel are left for 1750. Keats, born in 1795, is not among the
    // poets counted above.
    QCOMPARE(m_window->results(ArtistCategory::Musicians)->rowCount(), 2);
}

// Where message is empty, line is the record the form hands over; a row with a message expects no
// record.
void TestEditing::editChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QByteArray>("line");

    // Years below zero are accepted and compared by value: -70 comes before -19.
    QTest::newRow("years before 1") << QStringLiteral("Virgil") << QStringLiteral("-70") << QStringLiteral("-19")
                                    << QString() << QByteArray("Virgil;-70;-19;");
    // Blanks go from both ends of the name before it is stored. The life runs from -43 to 17,
    // across the change of sign.
    QTest::newRow("blanks trimmed") << QStringLiteral("  Ovid ") << QStringLiteral("-43") << QStringLiteral("17")
                                    << QString() << QByteArray("Ovid;-43;17;");
    // The same two years the other way round: -43 is less than 17, so the form refuses.
    QTest::newRow("death before birth") << QStringLiteral("Ovid") << QStringLiteral("17") << QStringLiteral("-43")
                                        << QStringLiteral("The Year of Death (-43) is before the Year of Birth (17).")
                                        << QByteArray();
    // The semicolon separates the fields of a line, so the name A;B would be read back as two
    // fields.
    QTest::newRow("semicolon") << QStringLiteral("A;B") << QStringLiteral("1") << QStringLiteral("2")
                               << QStringLiteral("A name cannot contain a semicolon or a line break.") << QByteArray();
    QTest::newRow("empty year") << QStringLiteral("Ovid") << QString() << QStringLiteral("17")
                                << QStringLiteral("You must enter a name, a birth year, and a death year.")
                                << QByteArray();
}

// Drives the form on its own: accept() is called directly, so no modal loop starts and no callback
// is needed.
void TestEditing::editChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, message);
    QFETCH(QByteArray, line);

    // Save makes the correction: the record is in its list.
    const QByteArray ovid = "Publius Ovidius Naso;-43;17;\r\n";
    // Replaces the text from init(), so the file holds just the record being edited and can be
    // compared whole.
    QVERIFY(writeAll(QStringLiteral("Poets.txt"), ovid));
    // The form is given the raw line without its line ending and splits it into its boxes.
    EditArtistForm form(ArtistCategory::Poets, "Publius Ovidius Naso;-43;17;");
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("edtName"))->text(), QStringLiteral("Publius Ovidius Naso"));
    form.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
    form.findChild<QLineEdit *>(QStringLiteral("edtBirthYear"))->setText(birth);
    form.findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(death);
    form.accept();
    // A refused accept() leaves the result at Rejected, the value a dialog starts with.
    QCOMPARE(form.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(form.recordLine(), line);
    QCOMPARE(m_recorder->messages.isEmpty() ? QString() : m_recorder->messages[0].text, message);
    // Saved, the file is the new line and nothing else; refused, it is the old text byte for byte.
    QCOMPARE(readAll(QStringLiteral("Poets.txt")), message.isEmpty() ? line + "\r\n" : ovid);
}

// A correction that makes a record another line holds but for letter case is what an add would
// call already there: refused with the command line's message, the dialog still open to fix it.
void TestEditing::editRefusesRecordAnotherLineHolds()
{
    openWindow();
    yearQuery(QStringLiteral("1750"));
    // Noted inside the callback, because the dialog is closed by the time the key press returns.
    bool stayedOpen = false;
    whenModalOpens([&stayedOpen](QWidget *form) {
        // With these three fields Carl Philipp Emanuel's line would turn into Johann Sebastian's,
        // different just in letter case.
        form->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("johann sebastian BACH"));
        form->findChild<QLineEdit *>(QStringLiteral("edtBirthYear"))->setText(QStringLiteral("1685"));
        form->findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1750"));
        form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        stayedOpen = form->isVisible();
        // A dialog left open would hold up the key press below, so the callback closes it.
        if (stayedOpen)
            static_cast<QDialog *>(form)->reject();
    });
    QUndoStack *undo = m_window->actions()->undoStack();
    // Taken beforehand, to show that a refused edit adds no undo step.
    const int steps = undo->count();
    QTest::keyClick(selectResult(ArtistCategory::Musicians, QStringLiteral("Carl Philipp Emanuel Bach 1714-1788")),
                    Qt::Key_F2);
    QCOMPARE(readAll(Musicians), MusiciansText);
    QCOMPARE(m_recorder->messages.size(), 1);
    QCOMPARE(m_recorder->messages[0].text,
             QStringLiteral("Record for johann sebastian BACH already in Musicians.txt as Johann Sebastian Bach "
                            "1685-1750; nothing changed"));
    QVERIFY(stayedOpen);
    QCOMPARE(undo->count(), steps);
}

// The three edits build on each other: Bach is renamed, his birth year becomes 1684, then he moves
// to the poets. The variable musicians carries the expected bytes from the first step to the
// second.
void TestEditing::editNameYearAndTypeKeepsBytes()
{
    // Three saves from the dialog in a row, each checked byte for byte: the line written is the
    // one typed, never bytes of a text that was already gone, and no other line moves.
    const auto edit = [this](const QString &result, const char *box, const QString &text, int type) {
        // The offscreen platform does not give the window back its activation after a dialog.
        QApplication::setActiveWindow(m_window.get());
        // Asked anew for each edit, so the list shows the line as the last edit left it; 1750
        // stays within his years throughout.
        yearQuery(QStringLiteral("1750"));
        ResultListView *list = selectResult(ArtistCategory::Musicians, result);
        // Without the line, stop before setting up a callback that no dialog would use up.
        if (!list->currentIndex().isValid())
            return false;
        bool opened = false;
        whenModalOpens([box, text, type, &opened](QWidget *form) {
            opened = true;
            // A null box leaves the texts alone and a negative type leaves the category alone, so
            // each call changes a single field.
            if (box)
                form->findChild<QLineEdit *>(QLatin1StringView(box))->setText(text);
            if (type >= 0)
                form->findChild<QComboBox *>(QStringLiteral("cmbxType"))->setCurrentIndex(type);
            // Clicking Save takes the button's own connection into the test, which accept() would
            // pass by.
            form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
            if (form->isVisible()) // refused: the bytes below then say so
                static_cast<QDialog *>(form)->reject();
        });
        QTest::keyClick(list, Qt::Key_F2);
        // Still false if F2 opened no dialog, so the caller's QVERIFY catches a key press that did
        // nothing.
        return opened;
    };
    const QString renamed = QStringLiteral("Johann S\u00e9bastien Bach");
    const QByteArray poets = readAll(QStringLiteral("Poets.txt"));
    openWindow();

    QVERIFY(edit(QStringLiteral("Johann Sebastian Bach 1685-1750"), "edtName", renamed, -1));
    // The accented name takes 22 bytes in UTF-8 where the old one took 21, so a length counted in
    // characters would be one short.
    QByteArray musicians = QByteArray(MusiciansText).replace("Johann Sebastian Bach;", renamed.toUtf8() + ';');
    QCOMPARE(readAll(Musicians), musicians);

    QVERIFY(edit(renamed + QStringLiteral(" 1685-1750"), "edtBirthYear", QStringLiteral("1684"), -1));
    musicians.replace("Bach;1685;1750;", "Bach;1684;1750;");
    QCOMPARE(readAll(Musicians), musicians);

    QVERIFY(edit(renamed + QStringLiteral(" 1684-1750"), nullptr, {}, categoryIndex(ArtistCategory::Poets)));
    // With the moved line gone, what remains is the starting text without its first 34 bytes.
    QCOMPARE(readAll(Musicians), QByteArray(MusiciansText).remove(0, 34));
    QCOMPARE(readAll(QStringLiteral("Poets.txt")), renamed.toUtf8() + ";1684;1750;\r\n" + poets);
    QVERIFY(!readAll(Musicians).contains('\0'));
    QVERIFY(!readAll(QStringLiteral("Poets.txt")).contains('\0'));
    QVERIFY(m_recorder->messages.isEmpty());
}

// An add made in the dialog goes on the undo stack that the window's Ctrl+Z uses.
void TestEditing::insertFromAddDialogIsUndoable()
{
    openWindow();
    whenModalOpens([](QWidget *form) {
        // Typing m in the type box picks Musicians.
        typeText(form->findChild<QComboBox *>(QStringLiteral("cmbxType")), QStringLiteral("m"));
        form->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("Arcangelo Corelli"));
        form->findChild<QLineEdit *>(QStringLiteral("edtBirthYear"))->setText(QStringLiteral("1653"));
        form->findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1713"));
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnAddRecord")), Qt::LeftButton);
        // Closes the dialog, so that the click which opened it can return.
        form->close();
    });
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnAddPerson")), Qt::LeftButton);
    QVERIFY(readAll(Musicians).contains("Arcangelo Corelli;1653;1713;\r\n"));
    QApplication::setActiveWindow(m_window.get());
    // With the focus on a list, Ctrl+Z undoes the add; in a text box it would undo typing.
    m_window->resultList(ArtistCategory::Musicians)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!readAll(Musicians).contains("Corelli"));
}

// Keats is listed for 1795, the year of his birth. Copy takes the selected line; Copy All Results
// takes the six lists, each under its heading, the empty ones too.
void TestEditing::copyAndCopyAll()
{
    openWindow();
    yearQuery(QStringLiteral("1795"));
    QTest::keyClick(selectResult(ArtistCategory::Poets, QStringLiteral("John Keats 1795-1821")), Qt::Key_C,
                    Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("John Keats 1795-1821"));

    // Looked up by the caption as shown. If the caption changes, copyAll stays null and the check
    // after the loop fails.
    QAction *copyAll = nullptr;
    for (QAction *action : m_window->actions()->findChildren<QAction *>())
        if (shownCaption(action->text()) == u"Copy All Results")
            copyAll = action;
    QVERIFY(copyAll);
    copyAll->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral(
                 "Authors\n\nPoets\nJohn Keats 1795-1821\n\nPlaywrights\n\nMusicians\n\nPainters\n\nPhotographers\n"));
}

// Find matches part of a name and ignores letter case and accents: bach finds two musicians,
// dvorak finds Dvořák.
void TestEditing::findAnyPartOfName()
{
    openWindow();
    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
    auto *find = m_window->findChild<FindArtistForm *>();
    QVERIFY(find && find->isVisible());
    auto *text = find->findChild<QLineEdit *>(QStringLiteral("edtFind"));
    auto *hits = find->findChild<QListWidget *>(QStringLiteral("lstbxFound"));
    typeText(text, QStringLiteral("bach"));
    QTRY_COMPARE(hits->count(), 2); // once the index is built, on another thread

    // The index is ready by now, so the hits change at once and no waiting is needed.
    text->setText(QStringLiteral("dvorak"));
    QCOMPARE(hits->count(), 1);
    QCOMPARE(hits->item(0)->text(), QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k (Musicians, 1841\u20131904)"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(),
             QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k"));
    QVERIFY(!find->isVisible());
}

void TestEditing::timelineFollowsQueries()
{
    openWindow();
    QTest::keyClick(m_window.get(), Qt::Key_T, Qt::ControlModifier);
    auto *timeline = m_window->findChild<TimelineWindow *>();
    QVERIFY(timeline && timeline->isVisible());
    QVERIFY(!timeline->view()->model().hasQuery()); // a hint until the first query

    yearQuery(QStringLiteral("1750"));
    QCOMPARE(timeline->view()->model().answer().kind, QueryKind::Year);
    QCOMPARE(timeline->view()->model().rows().size(), std::size_t(3)); // both Bachs and Handel
    // Kept for its address, which is compared after the next query and never read through. The
    // same address is taken to mean that the new lines went into the storage already there.
    const ResultLine *room = &m_window->results(ArtistCategory::Musicians)->line(0);
    yearQuery(QStringLiteral("1750"));
    QCOMPARE(timeline->view()->model().rows().size(), std::size_t(3));
    QCOMPARE(&m_window->results(ArtistCategory::Musicians)->line(0), room); // the timeline let go first
    // J picks John Keats, the one poet, and runs an artist query.
    typeText(m_window->selector(ArtistCategory::Poets), QStringLiteral("J"));
    QCOMPARE(timeline->view()->model().answer().kind, QueryKind::Artist);
    QCOMPARE(timeline->view()->model().answer().artistCategory, ArtistCategory::Poets);
    // A row of zero or more means that the artist asked about is in the chart himself.
    QVERIFY(timeline->view()->model().artistRow() >= 0);
}

// Closing hides the timeline without deleting it, so the pointer found here is used to the end.
// The next query empties the hidden timeline, and Ctrl+T brings the same window back with the
// current answer.
void TestEditing::closedTimelineBuildsNoRows()
{
    openWindow();
    QTest::keyClick(m_window.get(), Qt::Key_T, Qt::ControlModifier);
    auto *timeline = m_window->findChild<TimelineWindow *>();
    QVERIFY(timeline && timeline->isVisible());
    yearQuery(QStringLiteral("1750"));
    QCOMPARE(timeline->view()->model().rows().size(), std::size_t(3));

    timeline->close();
    QVERIFY(!timeline->isVisible());
    const ResultLine *room = &m_window->results(ArtistCategory::Musicians)->line(0);
    yearQuery(QStringLiteral("1750"));
    // The closed timeline keeps neither its old answer nor the new one, although the window has
    // just answered the query.
    QVERIFY(!timeline->view()->model().hasQuery());
    QVERIFY(timeline->view()->model().rows().empty());
    QCOMPARE(&m_window->results(ArtistCategory::Musicians)->line(0), room); // nor does it hold a copy

    // Opened again, it shows the answer the window shows.
    showActive(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(timeline->isVisible());
    QCOMPARE(timeline->view()->model().answer().kind, QueryKind::Year);
    QCOMPARE(timeline->view()->model().rows().size(), std::size_t(3));
}

namespace {

// The list's lock on a descriptor of its own, as another copy of the program would hold it, until
// released. Should a test never let it go, it goes after a long while all the same, so that a wait
// which misses its cue fails instead of hanging.
class HeldLock final
{
public:
    // An flock() lock belongs to the open file and not to the process, so another descriptor in
    // this same program is kept out just as another program would be. O_CLOEXEC keeps a started
    // program from inheriting the descriptor, and the lock with it.
    explicit HeldLock(const QString &fileName)
        : m_fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
        // Started last, when the members it uses are set. If the file did not open, m_fd is
        // already -1 and the thread ends at once.
        m_watchdog = std::thread([this] {
            std::unique_lock guard(m_mutex);
            // The condition is checked under the mutex before the wait and after each wake-up, so
            // a release() that comes early is not missed. False means that the time ran out with
            // the lock still held.
            if (!m_released.wait_for(guard, LetGoAfter, [this] { return m_fd < 0; }))
                closeHeld();
        });
    }
    ~HeldLock()
    {
        // Wakes the thread before the join, which would otherwise last until the 30 seconds are
        // up. A std::thread destroyed without a join ends the program.
        release();
        m_watchdog.join();
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    bool locked() const { return m_locked; }
    // May be called again, as the destructor does after a test: by then m_fd is -1 and there is
    // nothing to close.
    void release()
    {
        const std::lock_guard guard(m_mutex);
        closeHeld();
        m_released.notify_all();
    }

private:
    static constexpr std::chrono::seconds LetGoAfter{30};

    // Closing the only descriptor of this open file gives up its lock, so no separate unlock is
    // needed.
    void closeHeld() // with m_mutex held
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    std::mutex m_mutex;
    std::condition_variable m_released;
    int m_fd;
    bool m_locked = false;
    std::thread m_watchdog;
};

// The caller closes the descriptor; it is -1 if the file cannot be opened. Each call makes an open
// file of its own, so two of them compete for the lock.
int openList(const QString &fileName)
{
    return ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
}

// Calls step with the widget of that name once it is shown, on the event loop's next turn, as a
// user who sees it appear would.
class WhenShown final : public QObject
{
public:
    WhenShown(const QString &objectName, std::function<void(QWidget *)> step)
        : m_objectName(objectName)
        , m_step(std::move(step))
    {
        // On the application the filter also sees a dialog that has not been created yet.
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }
    WhenShown(const WhenShown &) = delete;
    WhenShown &operator=(const WhenShown &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == m_objectName
            && !m_seen) {
            m_seen = true;
            // Queued, because the widget is still in the middle of being shown. With this as
            // context the call is dropped if the watcher goes first, and the QPointer is null if
            // the widget does.
            QMetaObject::invokeMethod(
                this,
                [this, widget = QPointer(static_cast<QWidget *>(watched))] {
                    if (widget)
                        m_step(widget);
                },
                Qt::QueuedConnection);
        }
        // The event is only watched; returning true would keep it from the widget.
        return false;
    }

private:
    QString m_objectName;
    std::function<void(QWidget *)> m_step;
    bool m_seen = false;
};

} // namespace

// waitForListLock() has to keep the event loop running, since the timer that frees the lock fires
// only from there. It then returns true with the lock held on fd.
void TestEditing::lockWaitEndsWhenFree()
{
    HeldLock holder(Musicians);
    QVERIFY(holder.locked());
    // The other program lets go while the window waits: on the wait's first turn of the event loop.
    bool busyWhileWaiting = false;
    bool released = false;
    QTimer::singleShot(0, [&] {
        // Read here, during the wait, because the cursor is gone once the wait is over, as checked
        // below.
        const QCursor *cursor = QApplication::overrideCursor();
        busyWhileWaiting = cursor && cursor->shape() == Qt::BusyCursor;
        holder.release();
        released = true;
    });
    // A wait that went on after that would show its notice: cancelled, it fails instead of hanging.
    bool noticeShown = false;
    const WhenShown giveUp(QStringLiteral("fLockWait"), [&noticeShown](QWidget *shown) {
        noticeShown = true;
        if (auto *dialog = qobject_cast<QProgressDialog *>(shown))
            dialog->cancel();
    });
    const int fd = openList(Musicians);
    QVERIFY(waitForListLock(fd, Musicians, 5000));
    // Shows that the lock was got after a real wait and not before the timer ran.
    QVERIFY(released);
    QVERIFY2(!noticeShown, "the wait went on after the lock was free");
    QVERIFY(busyWhileWaiting);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    const int other = openList(Musicians);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1); // the lock is ours now
    ::close(other);
    ::close(fd);
}

// The holder keeps its lock through the wait, so the cancel is what ends it, and the result is
// false.
void TestEditing::lockWaitCanBeCancelled()
{
    HeldLock holder(Musicians);
    QVERIFY(holder.locked());
    QString notice;
    const WhenShown cancel(QStringLiteral("fLockWait"), [&notice](QWidget *shown) {
        auto *dialog = qobject_cast<QProgressDialog *>(shown);
        // A failed check returns from this lambda alone and the dialog is not cancelled. The wait
        // then lasts until HeldLock's 30 seconds free the lock, and the check on its result fails
        // too.
        QVERIFY(dialog);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        // Copied now, as the dialog may be gone when the wait returns.
        notice = dialog->labelText();
        dialog->cancel();
    });
    const int fd = openList(Musicians);
    QVERIFY2(!waitForListLock(fd, Musicians, 100), "the wait ended only when the lock was let go");
    QVERIFY2(notice.contains(QDir::current().absoluteFilePath(Musicians)), qPrintable(notice));
    ::close(fd);
    // Given up, the wait lets the lock go as soon as it gets it.
    holder.release();
    const int later = openList(Musicians);
    // Tried until it succeeds, since the abandoned wait may hold the lock for a moment. LOCK_NB
    // makes each try return at once and leaves the event loop free to run in between.
    QTRY_COMPARE(::flock(later, LOCK_EX | LOCK_NB), 0);
    ::close(later);
}

int main(int argc, char *argv[])
{
    // Made before the test and destroyed after it, as widgets need a living application.
    // QTEST_MAIN would create a plain QApplication.
    VelmoraApplication app(argc, argv);
    TestEditing test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editing.moc"
