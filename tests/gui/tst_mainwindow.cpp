// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, driven by key presses and clicks as a user would.
#include "ArtistSelector.h"
#include "GuiTestSupport.h"
#include "ListFile.h"
#include "MessageBox.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <sys/stat.h>

// A window at rest delivers what showing it left in a turn or two of the event loop, and then
// stays quiet turn after turn.
constexpr int SettleTurns = 3;
// The count is high enough that a window which posts itself new work only now and then is still
// caught; each of these turns must pass without one counted event.
constexpr int QuietTurns = 20;

// Counts the events that mean a window is still busy: layouts, and scroll bars shown or hidden.
// (A blinking text cursor still paints now and then.)
class EventCounter final : public QObject
{
public:
    // Installed on the application object, the filter sees the events of every object in the
    // program before their receivers do, so no widget has to be registered. Counting starts here,
    // so what happened before construction is left out.
    EventCounter() { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }

    int count = 0;

    // Delivers what is pending, as one turn of the event loop would; true when that laid out
    // nothing and toggled nothing.
    bool quietTurn()
    {
        // The count is compared with its value before the turn instead of being reset, so that
        // count keeps the running total for the failure message.
        const int before = count;
        // Posted events such as layout requests go out first. processEvents() then handles what
        // the window system has queued, and what these deliveries posted in turn.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return count == before;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Events of objects that are no widgets, such as the native window behind the form, are
        // left out. Show and Hide count for any widget, which is how a toggled scroll bar is
        // noticed.
        if (watched->isWidgetType() && (type == QEvent::LayoutRequest || type == QEvent::Show || type == QEvent::Hide))
            ++count;
        // False lets the event go on to its receiver. Returning true would swallow it, and the
        // window would seem quiet because its layouts never ran.
        return false;
    }
};

// Qt Test calls init() and cleanup() around each test function, and around each row of a function
// with a _data() partner, so every run starts with fresh lists, an empty recorder and no window. A
// test first changes the list files if it needs to, then calls openWindow(), then acts and
// compares. The helpers dereference m_window and so may be called after openWindow() only.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void startUpLoadsSelectorsAndCreatesMissingFiles();
    void tabOrderAndAccessibleNames();
    void artistQueryFromTypeAhead();
    void resetRuleAcrossStates();
    void yearBoxFilter_data();
    void yearBoxFilter();
    void pastedYearIsConverted();
    void yearQueryRunsOnExitAndButton();
    void answerHoldsTheShownLinesWrittenIntoTheLastRoom();
    void eachAnswerIsShownOnce();
    void failedQueryIsReportedAndProgramGoesOn();
    void failedStartUpStillShowsWindow_data();
    void failedStartUpStillShowsWindow();
    void namesFromBothEncodings();
    void scrollWidthFitsWidestEntry();
    void addDialogReloadsAndIdles();
    void hintsTellSharedYearsAndAge();
    void hugeNameIsCutWhereShown_data();
    void hugeNameIsCutWhereShown();

private:
    // The reference stays valid until cleanup() or the next call, which destroys the window
    // before.
    TfContemporaries &openWindow();
    QStringList resultTexts(ArtistCategory category) const;
    QStringList entries(ArtistCategory category) const;
    void verifyIdle();

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes while the recorder and the folder it relies on still exist.
    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
    std::unique_ptr<TfContemporaries> m_window;
};

// The recorder must be in place before a window opens, because start-up itself can report
// failures. When a QVERIFY fails here, Qt Test skips the test function, so no test runs on a
// half-copied folder.
void TestMainWindow::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
    m_recorder.emplace();
}

// Undoes init() in reverse. The window goes first, so that nothing it does while closing misses
// the recorder or the lists.
void TestMainWindow::cleanup()
{
    m_window.reset();
    m_recorder.reset();
    m_folder.reset();
}

// Builds the window on the lists as they are at this moment, since start-up reads them. Files that
// a test removes, replaces or extends beforehand therefore take part in start-up; later changes
// are met by the next query or reload.
TfContemporaries &TestMainWindow::openWindow()
{
    m_window = std::make_unique<TfContemporaries>();
    showActive(m_window.get());
    return *m_window;
}

// Goes through the model's display role, so it gives the text as shown, possibly cut. The whole
// bytes are reached through line() instead.
QStringList TestMainWindow::resultTexts(ArtistCategory category) const
{
    QStringList texts;
    const ResultListModel *model = m_window->results(category);
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row).data().toString());
    return texts;
}

QStringList TestMainWindow::entries(ArtistCategory category) const
{
    QStringList names;
    const ArtistSelector *selector = m_window->selector(category);
    for (int i = 0; i < selector->count(); ++i)
        names.append(selector->itemText(i));
    return names;
}

// Idle means an empty year box, no selection and no results. A failing check returns from this
// helper only: the failure is recorded, but the calling test goes on to its next statement.
void TestMainWindow::verifyIdle()
{
    QVERIFY(m_window->findChild<QLineEdit *>("edtYear")->text().isEmpty());
    for (const ArtistCategory category : AllCategories) {
        QCOMPARE(m_window->selector(category)->currentIndex(), -1);
        // The text is checked apart from the index because a selector can hold typed text that
        // matches no entry, in which case its index is -1 as well.
        QVERIFY(m_window->selector(category)->currentText().isEmpty());
        QCOMPARE(m_window->results(category)->rowCount(), 0);
    }
}

// One row for each control. A width of -1 marks a label whose size follows its caption, so just
// its position is fixed. The caption column is compared for labels and buttons and stays empty for
// the rest.
void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Bevel1") << "Bevel1" << QRect(220, 8, 190, 67) << "";
    QTest::newRow("Label2") << "Label2" << QRect(17, 10, 197, 65)
                            << "Select an artist from one of the drop-down lists OR enter a year and click the "
                               "\"Show for Year\" button";
    QTest::newRow("edtYear") << "edtYear" << QRect(229, 34, 60, 21) << "";
    QTest::newRow("btnCheckYear") << "btnCheckYear" << QRect(304, 32, 100, 25) << "&Show for Year";
    QTest::newRow("btnAddPerson") << "btnAddPerson" << QRect(517, 9, 108, 25) << "&Add an Artist";
    QTest::newRow("btnThisAppRox") << "btnThisAppRox" << QRect(444, 48, 180, 25) << "This app rox like a hurricane!";
    QTest::newRow("cmbxAuthors") << "cmbxAuthors" << QRect(16, 100, 190, 21) << "";
    QTest::newRow("cmbxPhotographers") << "cmbxPhotographers" << QRect(425, 339, 190, 21) << "";
    QTest::newRow("lstbxAuthors") << "lstbxAuthors" << QRect(16, 126, 190, 188) << "";
    QTest::newRow("lstbxPoets") << "lstbxPoets" << QRect(219, 127, 190, 188) << "";
    QTest::newRow("lstbxMusicians") << "lstbxMusicians" << QRect(16, 366, 190, 192) << "";
    QTest::newRow("lstbxPhotographers") << "lstbxPhotographers" << QRect(425, 366, 190, 189) << "";
    QTest::newRow("lblBibleWriter") << "lblBibleWriter" << QRect(16, 81, -1, -1) << "Authors";
    QTest::newRow("lblPriest") << "lblPriest" << QRect(429, 320, -1, -1) << "Photographers";
    QTest::newRow("Label1") << "Label1" << QRect(229, 17, -1, -1) << "Year";
    QTest::newRow("Label3") << "Label3" << QRect(425, 12, -1, -1) << "Add Your Own:";
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    TfContemporaries &window = openWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("\"Velmora\" by Tamsorel (\"Jovrek\" Orvan Telmis)"));
    QCOMPARE(window.clientArea()->size(), QSize(632, 566));
    QCOMPARE(window.minimumSize(), window.maximumSize()); // frozen once shown
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);

    // The search goes through all descendants, while pos() counts from the control's direct
    // parent, so the expected positions are in that parent's coordinates.
    const QWidget *control = window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(control->size(), geometry.size());
    else
        QVERIFY(control->width() >= control->sizeHint().width()); // sized to its caption
    if (const auto *label = qobject_cast<const QLabel *>(control))
        QCOMPARE(label->text(), caption);
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        // actualSize() gives the largest size the icon can fill within the one asked for. A
        // missing icon or one with smaller pictures would fall short of 16 by 16.
        QCOMPARE(button->icon().actualSize(QSize(16, 16)), QSize(16, 16));
    }
}

void TestMainWindow::startUpLoadsSelectorsAndCreatesMissingFiles()
{
    QVERIFY(QFile::remove(QStringLiteral("Playwrights.txt")));
    openWindow();
    QCOMPARE(QFileInfo(QStringLiteral("Playwrights.txt")).size(), 0);
    QCOMPARE(entries(ArtistCategory::Authors), (QStringList{"Jane Austen", "Charles Dickens", "Leo Tolstoy"}));
    QCOMPARE(entries(ArtistCategory::Playwrights), QStringList{});
    verifyIdle();
    QCOMPARE(QApplication::focusWidget(), m_window->selector(ArtistCategory::Authors));
    QVERIFY(m_recorder->messages.isEmpty());
}

void TestMainWindow::tabOrderAndAccessibleNames()
{
    TfContemporaries &window = openWindow();
    // The list starts with the widget that has the focus after opening, so 15 presses of Tab give
    // 16 names. Each press goes to the widget focused at that moment, as it would for a user.
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order,
             (QStringList{"cmbxAuthors", "cmbxPoets", "cmbxPlaywrights", "cmbxMusicians", "cmbxPainters",
                          "cmbxPhotographers", "lstbxAuthors", "lstbxPoets", "lstbxPlaywrights", "lstbxMusicians",
                          "lstbxPainters", "lstbxPhotographers", "edtYear", "btnAddPerson", "btnCheckYear",
                          "btnThisAppRox"}));

    QCOMPARE(window.findChild<QWidget *>("cmbxPoets")->accessibleName(), QStringLiteral("Poets"));
    QCOMPARE(window.findChild<QWidget *>("lstbxPoets")->accessibleName(), QStringLiteral("Poets results"));
    QCOMPARE(window.findChild<QWidget *>("edtYear")->accessibleName(), QStringLiteral("Year"));
}

// One typed letter completes to an entry and runs the query at once. The typed "c" keeps its own
// case in front of the completed rest. Dickens lived from 1812 to 1870, so Austen, who died in
// 1817, shares 1812 to 1817 with him and is listed; he is listed himself too.
void TestMainWindow::artistQueryFromTypeAhead()
{
    openWindow();
    ArtistSelector *authors = m_window->selector(ArtistCategory::Authors);
    authors->setFocus();
    typeText(authors, "c");
    QCOMPARE(authors->currentText(), QStringLiteral("charles Dickens"));
    QCOMPARE(resultTexts(ArtistCategory::Authors),
             (QStringList{"Jane Austen 1775-1817", "Charles Dickens 1812-1870", "Leo Tolstoy 1828-1910"}));
    QCOMPARE(resultTexts(ArtistCategory::Poets), (QStringList{"John Keats 1795-1821", "Lord Byron 1788-1824"}));
    QCOMPARE(resultTexts(ArtistCategory::Musicians),
             QStringList{QStringLiteral("Anton\u00edn Dvo\u0159\u00e1k 1841-1904")});
    QCOMPARE(resultTexts(ArtistCategory::Painters), QStringList{QStringLiteral("Eug\u00e8ne Delacroix 1798-1863")});
    QCOMPARE(resultTexts(ArtistCategory::Photographers).size(), 3);
}

// Takes one window through its states in turn, because the rule concerns what the previous query
// leaves behind: whichever input ran last keeps its content, and the other inputs are emptied.
void TestMainWindow::resetRuleAcrossStates()
{
    TfContemporaries &window = openWindow();
    auto *year = window.findChild<QLineEdit *>("edtYear");
    ArtistSelector *poets = window.selector(ArtistCategory::Poets);
    ArtistSelector *authors = window.selector(ArtistCategory::Authors);

    // Idle → artist shown.
    poets->setFocus();
    typeText(poets, "j");
    QCOMPARE(poets->currentIndex(), 0);
    QCOMPARE(resultTexts(ArtistCategory::Poets), (QStringList{"John Keats 1795-1821", "Lord Byron 1788-1824"}));

    // Artist shown → year shown: every selector cleared, the year kept.
    year->setFocus();
    typeText(year, "1700");
    // Leaving the box with Tab is what runs the year query here; typing the four digits alone does
    // not show an answer. In 1700 Bach and Händel were alive, while both poets were born later, in
    // 1788 and 1795.
    QTest::keyClick(year, Qt::Key_Tab);
    QCOMPARE(year->text(), QStringLiteral("1700"));
    for (const ArtistCategory category : AllCategories) {
        QCOMPARE(window.selector(category)->currentIndex(), -1);
        QVERIFY(window.selector(category)->currentText().isEmpty());
    }
    QCOMPARE(resultTexts(ArtistCategory::Musicians),
             (QStringList{"Johann Sebastian Bach 1685-1750", QStringLiteral("Georg Friedrich H\u00e4ndel 1685-1759")}));
    QVERIFY(resultTexts(ArtistCategory::Poets).isEmpty());

    // Year shown → artist shown: the year box emptied.
    authors->setFocus();
    // This selects Leo Tolstoy, 1828 to 1910, the third author and so index 2. Ibsen, 1828 to
    // 1906, falls within his years.
    typeText(authors, "l");
    QVERIFY(year->text().isEmpty());
    QCOMPARE(authors->currentIndex(), 2);
    QCOMPARE(resultTexts(ArtistCategory::Playwrights), QStringList{"Henrik Ibsen 1828-1906"});

    // A character that matches nothing leaves the results of the last query in place.
    typeText(authors, "x");
    QCOMPARE(authors->currentIndex(), -1);
    // The expected text is "lx", the first two characters of the literal: the typed "x" replaces
    // the completed rest, "eo Tolstoy", and no author begins that way.
    QCOMPARE(authors->currentText(), QStringLiteral("lxo Tolstoy").left(2));
    QCOMPARE(resultTexts(ArtistCategory::Playwrights), QStringList{"Henrik Ibsen 1828-1906"});

    // Another selector takes over: the first one loses its text.
    poets->setFocus();
    typeText(poets, "l");
    QVERIFY(authors->currentText().isEmpty());
    QCOMPARE(poets->currentText(), QStringLiteral("lord Byron"));
}

// In each row, typed is sent one key press per character, control characters included, and text is
// what the box must hold afterwards.
void TestMainWindow::yearBoxFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits") << "1685"
                            << "1685";
    QTest::newRow("at most four") << "123456"
                                  << "1234";
    QTest::newRow("letters, signs, blanks ignored") << "1a-2 +3.x"
                                                    << "123";
    QTest::newRow("backspace passes") << "123\b"
                                      << "12";
    QTest::newRow("enter and escape ignored") << "1\r2\x1b"
                                              << "12";
}

void TestMainWindow::yearBoxFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);

    TfContemporaries &window = openWindow();
    auto *year = window.findChild<QLineEdit *>("edtYear");
    year->setFocus();
    for (const QChar c : typed) {
        // Qt's codes for letters and digits equal their upper-case character codes, so "a" is sent
        // as key A. Backspace, Enter and Escape have codes of their own and must be mapped by
        // hand.
        const Qt::Key key = c == u'\b' ? Qt::Key_Backspace
            : c == u'\r'               ? Qt::Key_Return
            : c == u'\x1b'             ? Qt::Key_Escape
                                       : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, year, key, QString(c), Qt::NoModifier);
    }
    QCOMPARE(year->text(), text);
    // Ctrl+V types a control character, which the filter discards as well.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    // The clipboard holds "9" so that a paste would be noticed in the rows with fewer than four
    // digits: "123" would turn into "1239".
    QTest::sendKeyEvent(QTest::Click, year, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(year->text(), text);
}

void TestMainWindow::pastedYearIsConverted()
{
    TfContemporaries &window = openWindow();
    auto *year = window.findChild<QLineEdit *>("edtYear");
    // paste() involves no key press, so the filter for typed characters does not apply and letters
    // do get in. Of the seven characters the limit of four leaves "c.17".
    QGuiApplication::clipboard()->setText(QStringLiteral("c.1700s"));
    year->paste(); // what the context menu's Paste does
    QCOMPARE(year->text(), QStringLiteral("c.17")); // the limit holds for pasting too
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    // Not a number: the year 0, when nobody here was alive.
    for (const ArtistCategory category : AllCategories)
        QVERIFY(resultTexts(category).isEmpty());
    QCOMPARE(year->text(), QStringLiteral("c.17"));
}

void TestMainWindow::yearQueryRunsOnExitAndButton()
{
    TfContemporaries &window = openWindow();
    auto *year = window.findChild<QLineEdit *>("edtYear");
    auto *button = window.findChild<QPushButton *>("btnCheckYear");
    // Each query resets the result model once, so counting the resets of one category counts the
    // queries.
    QSignalSpy queries(window.results(ArtistCategory::Authors), &QAbstractItemModel::modelReset);

    year->setFocus();
    typeText(year, "1820");
    QTest::mouseClick(button, Qt::LeftButton); // the year box loses the focus, then the click
    QCOMPARE(queries.size(), 2);
    // The call to mid(1) drops Jane Austen, who died in 1817, so Charles Dickens alone is expected
    // for 1820.
    QCOMPARE(resultTexts(ArtistCategory::Authors),
             (QStringList{"Jane Austen 1775-1817", "Charles Dickens 1812-1870"}).mid(1));

    year->setFocus();
    queries.clear();
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier); // the accelerator does not move the focus
    // A button pressed through its accelerator is released a moment later by a timer, so the click
    // arrives while the event loop runs. The check therefore retries instead of comparing at once.
    // One query, not two, shows that the box did not lose the focus.
    QTRY_COMPARE(queries.size(), 1);
    QCOMPARE(QApplication::focusWidget(), year);

    queries.clear();
    QTest::keyClick(year, Qt::Key_Tab);
    QCOMPARE(queries.size(), 1);

    year->setFocus();
    queries.clear();
    // Sent by hand because a test cannot count on another program being there to take the focus.
    // The reason carried by the event is what tells this case from Tab or a click: switching to
    // another program must not run the query.
    QFocusEvent toAnotherProgram(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(year, &toAnotherProgram);
    QCOMPARE(queries.size(), 0);
}

void TestMainWindow::answerHoldsTheShownLinesWrittenIntoTheLastRoom()
{
    TfContemporaries &window = openWindow();
    const auto verifyAnswerIsShown = [&](QueryKind query) {
        QCOMPARE(window.answer().kind, query);
        for (const ArtistCategory category : AllCategories) {
            const ResultListModel *model = window.results(category);
            const ResultList &answered = window.answer().results[std::size_t(categoryIndex(category))];
            // The sizes are compared first because a mismatch leaves the lambda here, which keeps
            // the row loop below from reading past the end of the answer.
            QCOMPARE(answered.size(), model->rowCount());
            for (int row = 0; row < model->rowCount(); ++row)
                QCOMPARE(answered[row].bytes(), model->line(row).bytes());
        }
    };

    ArtistSelector *authors = window.selector(ArtistCategory::Authors);
    authors->setFocus();
    typeText(authors, "c");
    verifyAnswerIsShown(QueryKind::Artist);
    QCOMPARE(window.results(ArtistCategory::Authors)->rowCount(), 3);
    // Kept as an address to compare and not read again: the next query overwrites the line. Three
    // rows fit here now, so the single row of the next answer needs no new memory, and a changed
    // address would mean that the lines had been moved.
    const ResultLine *room = &window.results(ArtistCategory::Authors)->line(0);

    auto *year = window.findChild<QLineEdit *>("edtYear");
    // The text is set without giving the box the focus. The click thus takes the focus from the
    // authors' selector, the year box has nothing to leave, and one query runs instead of two.
    year->setText("1820");
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    verifyAnswerIsShown(QueryKind::Year);
    QCOMPARE(resultTexts(ArtistCategory::Authors), QStringList{"Charles Dickens 1812-1870"});
    // The answer let go of the last lines before they were cleared, so their room was kept.
    QCOMPARE(&window.results(ArtistCategory::Authors)->line(0), room);
}

// Counts the two signals over a good artist query, a good year query, a failing one and a reload.
// Each of the four steps clears once, and just the first two show an answer, which leaves 4 and 2.
void TestMainWindow::eachAnswerIsShownOnce()
{
    TfContemporaries &window = openWindow();
    QSignalSpy shown(&window, &TfContemporaries::answerShown);
    QSignalSpy cleared(&window, &TfContemporaries::cleared);
    ArtistSelector *authors = window.selector(ArtistCategory::Authors);
    authors->setFocus();
    typeText(authors, "c");
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(window.answer().kind, QueryKind::Artist);

    auto *year = window.findChild<QLineEdit *>("edtYear");
    auto *button = window.findChild<QPushButton *>("btnCheckYear");
    year->setText(QStringLiteral("1820"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cleared.size(), 2);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(window.answer().kind, QueryKind::Year);

    // A list that cannot be read: cleared, then no answer shown, though the lists before it are.
    QVERIFY(QFile::remove(QStringLiteral("Musicians.txt")));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_recorder->messages.size(), 1);
    QCOMPARE(cleared.size(), 3);
    QCOMPARE(shown.size(), 2);
    // After a failure no answer is kept, even though some lists already show lines from it. Keats
    // and Byron, both alive in 1820, stay visible.
    QCOMPARE(window.answer().kind, QueryKind::None);
    QCOMPARE(resultTexts(ArtistCategory::Poets).size(), 2);

    window.reloadLists(); // as after the add-artist dialog
    QCOMPARE(cleared.size(), 4);
    QCOMPARE(shown.size(), 2);
}

void TestMainWindow::failedQueryIsReportedAndProgramGoesOn()
{
    TfContemporaries &window = openWindow();
    QVERIFY(QFile::remove(QStringLiteral("Musicians.txt")));
    auto *year = window.findChild<QLineEdit *>("edtYear");
    year->setText(QStringLiteral("1820"));
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);

    QCOMPARE(m_recorder->messages.size(), 1);
    QCOMPARE(m_recorder->messages[0].kind, MessageBox::Kind::Stop);
    QCOMPARE(m_recorder->messages[0].caption, QStringLiteral("tst_mainwindow")); // the executable's name
    QCOMPARE(m_recorder->messages[0].text,
             QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                 .arg(QDir::current().absoluteFilePath(QStringLiteral("Musicians.txt"))));
    // The lists are read in category order, and the query stops at the missing one. Poets come
    // before Musicians and are filled. Painters come after and stay empty, although Delacroix,
    // 1798 to 1863, was alive in 1820.
    QCOMPARE(resultTexts(ArtistCategory::Poets), (QStringList{"John Keats 1795-1821", "Lord Byron 1788-1824"}));
    QVERIFY(resultTexts(ArtistCategory::Painters).isEmpty());

    // The program goes on with the next event.
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/window/Musicians.txt"), QStringLiteral("Musicians.txt")));
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    QCOMPARE(m_recorder->messages.size(), 1);
    // Photographers come after Musicians, so their three lines show that the query now ran past
    // the point where it had stopped. The message count is still 1 from the first attempt.
    QCOMPARE(resultTexts(ArtistCategory::Photographers).size(), 3);
}

void TestMainWindow::failedStartUpStillShowsWindow_data()
{
    QTest::addColumn<QStringList>("directories"); // lists replaced by a folder
    QTest::addColumn<QStringList>("pipes"); // lists replaced by a named pipe
    QTest::addColumn<QStringList>("reasons"); // each failure's message, in category order

    // The patterns are filled with bare file names here, because each run has its own folder. The
    // test puts the full path in later.
    const QString isDirectory = "Cannot create file \"%1\". Is a directory.";
    const QString isPipe = "Cannot open file \"%1\". It is a named pipe, not a regular file.";
    QTest::newRow("folder") << QStringList{"Musicians.txt"} << QStringList{}
                            << QStringList{isDirectory.arg("Musicians.txt")};
    // Authors is the first list to be loaded, and opening a pipe for reading normally blocks until
    // somebody writes to it. The row thus also shows that start-up does not hang there.
    QTest::newRow("named pipe first") << QStringList{} << QStringList{"Authors.txt"}
                                      << QStringList{isPipe.arg("Authors.txt")};
    QTest::newRow("two lists") << QStringList{"Poets.txt"} << QStringList{"Painters.txt"}
                               << QStringList{isDirectory.arg("Poets.txt"), isPipe.arg("Painters.txt")};
}

void TestMainWindow::failedStartUpStillShowsWindow()
{
    QFETCH(QStringList, directories);
    QFETCH(QStringList, pipes);
    QFETCH(QStringList, reasons);
    // The file has to go first, since neither a folder nor a pipe can be created under a name that
    // is taken.
    for (const QString &name : directories)
        QVERIFY(QFile::remove(name) && QDir().mkdir(name));
    for (const QString &name : pipes)
        QVERIFY(QFile::remove(name) && ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
    TfContemporaries &window = openWindow();

    QVERIFY(window.isVisible());
    QStringList expected;
    for (const QString &reason : reasons) {
        // Takes the part between the first and the second quotation mark: from Cannot create file
        // "Musicians.txt" it gets Musicians.txt. The next line swaps it for the absolute path,
        // working on a copy because replace() changes the string in place.
        const QString name = reason.section(u'"', 1, 1);
        expected.append(QString(reason).replace(name, QDir::current().absoluteFilePath(name)));
    }
    // Every failure once, all in the one report.
    QCOMPARE(m_recorder->messages.size(), 1);
    QCOMPARE(m_recorder->messages[0].kind, MessageBox::Kind::Stop);
    QCOMPARE(m_recorder->messages[0].text, expected.join(u'\n'));
    // Every other selector is loaded, and the window is set up completely.
    for (const ArtistCategory category : AllCategories) {
        const QString file = listFileName(category);
        // Holds in both directions: a replaced list must leave its selector empty, and an intact
        // one must have been loaded even when a list before it failed.
        QCOMPARE(entries(category).isEmpty(), directories.contains(file) || pipes.contains(file));
        QCOMPARE(window.resultList(category)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.clientArea()->size(), QSize(632, 566));

    // Then it goes idle: nothing keeps laying out or toggling scroll bars. Each turn of the event
    // loop delivers what the one before posted, so a window that keeps itself busy is busy on
    // every turn, however fast or slow the machine.
    EventCounter counter;
    int busyTurns = 0;
    while (!counter.quietTurn()) {
        const QString busy = QStringLiteral("%1 layouts and scroll bars shown or hidden in %2 turns");
        // The bound is strict: with SettleTurns at 3, two busy turns are accepted and the third
        // fails. The loop condition runs a new turn each time round.
        QVERIFY2(++busyTurns < SettleTurns, qPrintable(busy.arg(counter.count).arg(busyTurns)));
    }
    for (int turn = 0; turn < QuietTurns; ++turn)
        QVERIFY2(counter.quietTurn(), qPrintable(QStringLiteral("busy again after %1 quiet turns").arg(turn + 1)));
    window.close();
    QVERIFY(!window.isVisible());
}

// Checks the names twice: as decoded for display, and as keys of a query, where a name with
// accented letters must still find its own record.
void TestMainWindow::namesFromBothEncodings()
{
    openWindow();
    QCOMPARE(entries(ArtistCategory::Painters),
             (QStringList{QStringLiteral("Albrecht D\u00fcrer"), QStringLiteral("Eug\u00e8ne Delacroix")}));
    QCOMPARE(entries(ArtistCategory::Musicians)[1], QStringLiteral("Georg Friedrich H\u00e4ndel"));

    ArtistSelector *painters = m_window->selector(ArtistCategory::Painters);
    painters->setFocus();
    typeText(painters, "a");
    QCOMPARE(resultTexts(ArtistCategory::Painters), QStringList{QStringLiteral("Albrecht D\u00fcrer 1471-1528")});

    ArtistSelector *musicians = m_window->selector(ArtistCategory::Musicians);
    musicians->setFocus();
    typeText(musicians, "g");
    // Händel, 1685 to 1759, shares years with Bach, 1685 to 1750, which makes two lines with his
    // own. Dvořák was born in 1841.
    QCOMPARE(resultTexts(ArtistCategory::Musicians).size(), 2);
}

void TestMainWindow::scrollWidthFitsWidestEntry()
{
    TfContemporaries &window = openWindow();
    const auto visibleWidth = [&](ArtistCategory category) { return window.resultList(category)->viewport()->width(); };
    // A scroll bar's maximum is the content width less the visible width, so adding the viewport's
    // width gives back the width of the content.
    const auto scrollRange
        = [&](ArtistCategory category) { return window.resultList(category)->horizontalScrollBar()->maximum(); };
    for (const ArtistCategory category : AllCategories)
        QCOMPARE(window.resultList(category)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Empty lists scroll by the 200-pixel minimum.
    QCOMPARE(scrollRange(ArtistCategory::Poets) + visibleWidth(ArtistCategory::Poets), 200);

    auto *year = window.findChild<QLineEdit *>("edtYear");
    // Both poets were dead by 1850, so their list stays empty after a query too, and must keep the
    // minimum width.
    year->setText(QStringLiteral("1850"));
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    QCOMPARE(scrollRange(ArtistCategory::Poets) + visibleWidth(ArtistCategory::Poets), 200);

    QListView *photographers = window.resultList(ArtistCategory::Photographers);
    const QString longest = resultTexts(ArtistCategory::Photographers).last();
    QVERIFY(longest.startsWith(QStringLiteral("An exceedingly")));
    // Measured with the view's own font, so the expected width holds whatever font the machine
    // provides. The view may adapt its range later in the event loop, hence the retry below.
    const int needed = photographers->fontMetrics().horizontalAdvance(longest);
    QTRY_VERIFY(scrollRange(ArtistCategory::Photographers) + visibleWidth(ArtistCategory::Photographers) >= needed);
    QVERIFY(scrollRange(ArtistCategory::Photographers) + visibleWidth(ArtistCategory::Photographers) <= needed + 10);
    // Without this the checks above could be met by the 200-pixel minimum alone.
    QVERIFY(needed > 200);
}

void TestMainWindow::addDialogReloadsAndIdles()
{
    TfContemporaries &window = openWindow();
    // The first function is what the add button runs. In place of a dialog that waits for input it
    // writes a record straight to the list. The second does nothing.
    window.setFormOpeners([] { InsertRecord(ArtistCategory::Poets, "Alexander Pope", 1688, 1744); }, [] {});
    ArtistSelector *poets = window.selector(ArtistCategory::Poets);
    poets->setFocus();
    // Runs a query first, so that the later check for an idle window has a selection and results
    // to see removed.
    typeText(poets, "j");
    QVERIFY(!resultTexts(ArtistCategory::Authors).isEmpty());

    QTest::mouseClick(window.findChild<QPushButton *>("btnAddPerson"), Qt::LeftButton);
    QCOMPARE(entries(ArtistCategory::Poets), (QStringList{"Alexander Pope", "John Keats", "Lord Byron"}));
    verifyIdle();
}

void TestMainWindow::hintsTellSharedYearsAndAge()
{
    // Appended before the window opens, so that start-up and the queries both meet the record
    // whose birth year lies after its death year.
    QFile poets("Poets.txt");
    QVERIFY(poets.open(QIODevice::Append));
    poets.write("Reversed;1850;1800;\r\n"); // listed by its death year alone
    poets.close();
    TfContemporaries &window = openWindow();
    const auto hints = [&](ArtistCategory category) {
        QStringList texts;
        const ResultListModel *model = window.results(category);
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row).data(Qt::ToolTipRole).toString());
        return texts;
    };

    ArtistSelector *authors = window.selector(ArtistCategory::Authors);
    authors->setFocus();
    typeText(authors, "j"); // Jane Austen, 1775 to 1817
    // The reversed record is born after Austen's death in 1817, yet it is listed because its death
    // year, 1800, is not before her birth in 1775.
    QCOMPARE(resultTexts(ArtistCategory::Poets),
             (QStringList{"John Keats 1795-1821", "Lord Byron 1788-1824", "Reversed 1850-1800"}));
    // Shared years run from the later birth to the earlier death, both ends counted. For Keats
    // that is 1795 to 1817, and 1817 - 1795 + 1 = 23; for Byron it is 1788 to 1817, which makes
    // 30.
    QCOMPARE(hints(ArtistCategory::Poets),
             (QStringList{QStringLiteral("Shared years: 1795\u20131817 (23)"),
                          QStringLiteral("Shared years: 1788\u20131817 (30)"), "No shared years"}));
    QCOMPARE(resultTexts(ArtistCategory::Poets).size(), 3); // the lines themselves are unchanged

    auto *year = window.findChild<QLineEdit *>("edtYear");
    year->setText("1800");
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    // After a year query the same role tells the age instead: 1800 - 1795 = 5 for Keats and 1800 -
    // 1788 = 12 for Byron. No age is given for the reversed record.
    QCOMPARE(hints(ArtistCategory::Poets),
             (QStringList{"Age in 1800: 5", "Age in 1800: 12", "The birth year is after the death year"}));
    QCOMPARE(hints(ArtistCategory::Authors).first(), QStringLiteral("Age in 1800: 25"));
}

void TestMainWindow::hugeNameIsCutWhereShown_data()
{
    QTest::addColumn<qsizetype>("nameSize");
    QTest::addColumn<QByteArray>("letters"); // repeated to make the name

    QTest::newRow("1 MB, ASCII") << qsizetype(1) << QByteArray("Ab");
    // This pair of letters takes three bytes, so a limit counted in bytes and one counted in
    // characters come out differently here.
    QTest::newRow("1 MB, UTF-8") << qsizetype(1) << QByteArray("A\xc3\xa9");
    QTest::newRow("50 MB, ASCII") << qsizetype(50) << QByteArray("Ab");
}

void TestMainWindow::hugeNameIsCutWhereShown()
{
    QFETCH(qsizetype, nameSize);
    QFETCH(QByteArray, letters);
    // The 16 on top leave room for what follows a cut name: the ellipsis and " 1800-1850" take 11
    // characters.
    constexpr qsizetype MaxShownCharacters = 4096 + 16; // a line shows at most 4096 bytes of its name
    // The division rounds down to whole repeats, so a letter of several bytes is never split:
    // 1048576 / 3 gives 349525 repeats, or 1048575 bytes.
    const QByteArray name = letters.repeated(nameSize * 1024 * 1024 / letters.size());
    QVERIFY(writeAll(QStringLiteral("Poets.txt"), name + ";1800;1850;\r\nJohn Keats;1795;1821;\r\n"));
    TfContemporaries &window = openWindow();

    // The selector shows the name cut, and keeps its bytes whole for the lookup.
    ArtistSelector *poets = window.selector(ArtistCategory::Poets);
    QVERIFY(poets->itemText(0).size() < MaxShownCharacters);
    QVERIFY(poets->itemText(0).startsWith(QString::fromUtf8(letters)));
    poets->setFocus();
    typeText(poets, "a");
    QCOMPARE(poets->currentIndex(), 0);
    QVERIFY(poets->currentText().size() < MaxShownCharacters);
    QCOMPARE(poets->selectedNameBytes().size(), name.size());
    // The huge name must find its own record for this to hold. Its years, 1800 to 1850, overlap
    // those of Keats, 1795 to 1821, so both are listed.
    QCOMPARE(resultTexts(ArtistCategory::Poets).size(), 2);

    auto *year = window.findChild<QLineEdit *>("edtYear");
    year->setText(QStringLiteral("1820"));
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    const ResultListModel *results = window.results(ArtistCategory::Poets);
    QCOMPARE(results->rowCount(), 2);
    // The model keeps the line whole; the cut is made when a role's text is asked for, as the loop
    // below checks.
    QCOMPARE(results->line(0).bytes(), name + " 1800-1850");
    for (const int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::ToolTipRole)})
        QVERIFY(results->index(0).data(role).toString().size() < MaxShownCharacters);
    // Cut in the name: the years still show.
    const QString shown = results->index(0).data().toString();
    QVERIFY(shown.startsWith(QString::fromUtf8(letters)));
    QVERIFY(shown.endsWith(QStringLiteral("\u2026 1800-1850")));
    // grab() renders the list into a picture that is thrown away. It is there to run the painting
    // code on the huge line.
    window.resultList(ArtistCategory::Poets)->grab(); // draws without measuring the whole line
}

// Written out instead of using Qt Test's ready-made main, because the tests need the program's own
// application class. The application is created first and so outlives the test object and its
// widgets. qExec() returns the number of failures, so the exit code is 0 when all tests pass.
int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
