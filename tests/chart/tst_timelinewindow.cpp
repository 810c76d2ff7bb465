// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline window on the offscreen platform, driven by keyboard and mouse.
#include "ChartExport.h"
#include "ChartHint.h"
#include "ChartPrint.h"
#include "ChartStyle.h"
#include "ChartTestSupport.h"
#include "Contemporaries.h"
#include "TestSupport.h"
#include "TimelineView.h"
#include "TimelineWindow.h"
#include "WindowPlacement.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QPdfWriter>
#include <QtGui/QScreen>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

using namespace Qt::StringLiterals;

// Drives a TimelineWindow and its TimelineView with synthetic key, mouse, wheel and tooltip
// events, then checks the model, the viewport, the scroll bars, the exported files and the stored
// window places. init() supplies a shown window over emptied settings, and cleanup() undoes the
// file chooser and the default locale, which both outlive the window. A typical test hands a
// QueryAnswer to setAnswer() and reads the outcome back through the view's model(), viewport() and
// chartLayout(). Functions ending in _data() fill the table that the test of the same name runs
// through row by row. Declaring the metatype lets a QueryAnswer be a column of such a table.
Q_DECLARE_METATYPE(QueryAnswer)

namespace {

// The artist query for Johann Sebastian Bach on the sample lists.
QueryAnswer bachAnswer()
{
    // The folder object lives no longer than this call. Tests that need the details from the lists
    // keep a SampleFolder alive and go through showBachWithDetails() instead.
    WorkFolder folder;
    // QVERIFY returns without a value and so cannot stand in a function that returns an answer;
    // qFatal ends the whole run instead.
    if (!folder.isValid() || !copyLists(QStringLiteral(VELMORA_SAMPLES)))
        qFatal("no sample lists");
    return ContemporariesQuery().artistAnswer(ArtistCategory::Musicians, "Johann Sebastian Bach");
}

QString selectedName(const TimelineView *view)
{
    // selectedRow() counts over all the model's rows, shown or not, so it indexes rows() directly.
    // A negative value means no selection and gives an empty name. For the place among the shown
    // bars, the tests convert it with shownIndexOf().
    return view->selectedRow() < 0 ? QString() : view->model().name(view->model().rows()[std::size_t(view->selectedRow())]);
}

// More rows than the window shows at their full height.
constexpr int ManyRows = 120;

QueryAnswer manyRowsAnswer()
{
    // Needs no lists on disk. Two calls build equal answers, which the export tests rely on when
    // they compare the window's file with one drawn from a second call.
    return QueryAnswer::ofYear(1700, syntheticLists(ManyRows));
}

std::unique_ptr<QSettings> placementSettings()
{
    // Uses the names WindowPlacement declares, so a test can empty or fill what a window reads
    // back. A QSettings object writes its pending changes at the latest when it is destroyed, so
    // callers let it go before a window should see them.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(WindowPlacement::OrganizationName),
                                       QString::fromLatin1(WindowPlacement::ApplicationName));
}

QScrollBar *yearsBar(const TimelineWindow *window)
{
    // Looked up by object name: findChild gives null when no child bears it, so a change of name
    // in the window must be made here too.
    return window->findChild<QScrollBar *>(u"timelineYearsScrollBar"_s);
}

QScrollBar *rowsBar(const TimelineWindow *window)
{
    // The vertical counterpart of yearsBar(), bound to the window by its object name in the same
    // way.
    return window->findChild<QScrollBar *>(u"timelineRowsScrollBar"_s);
}

// The width and height of the MediaBox of a PDF's first page, in points, the shorter first.
QSizeF pdfPageSize(const QString &path)
{
    // Searches the file's raw bytes and parses no PDF structure. When the file does not open or no
    // box is found, the result is a default QSizeF of -1 by -1, which matches no paper size and so
    // fails the caller's comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to one character, so the binary parts of the file cannot upset the
    // search for the plain text of the page entry.
    const QString text = QString::fromLatin1(file.readAll());
    // Takes the first box whose lower left corner is 0 0 and captures the other two numbers, whole
    // or with decimals.
    const QRegularExpressionMatch box
        = QRegularExpression(u"/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"_s).match(text);
    if (!box.hasMatch())
        return {};
    const qreal a = box.captured(1).toDouble();
    const qreal b = box.captured(2).toDouble();
    // Sorted, so that the orientation of the page does not matter: a box of 842 by 595 and one of
    // 595 by 842 both give 595 by 842.
    return {qMin(a, b), qMax(a, b)};
}

} // namespace

// Qt Test runs the private slots in the order declared: initTestCase() once, then init() and
// cleanup() around every test, and around each row of a test that has a data table. State
// therefore passes from one row to the next only through what those two leave alone.
class TimelineWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void hintBeforeAnyQuery();
    void opensOnTheChosenArtist();
    void arrowsMoveTheSelectedBar_data();
    void arrowsMoveTheSelectedBar();
    void arrowsMoveTheCursorYear_data();
    void arrowsMoveTheCursorYear();
    void zoomKeysAndFit();
    void mouseMovesTheCursor();
    void spokenWhenTheKeysMove();
    void hoverHintShowsNameAsTyped();
    void legendSwitchesACategory();
    void exportFromTheKeyboard_data();
    void exportFromTheKeyboard();
    void exportCancelled();
    void closeKeys_data();
    void closeKeys();
    void placeRemembered_data();
    void placeRemembered();
    void placeOffEveryScreenIgnored();
    void positionAloneRemembered();
    void firstPlaceBesideTheMainWindow_data();
    void firstPlaceBesideTheMainWindow();
    void scrollBarsFollowTheView();
    void scrollBarsMoveTheView();
    void fitShowsEveryRowAndYear();
    void chartFollowsTheColourScheme_data();
    void chartFollowsTheColourScheme();
    void exportHoldsEveryRow();
    void exportAtTheYearsInView();
    void suggestedFileName_data();
    void suggestedFileName();
    void fileNameWords_data();
    void fileNameWords();
    void detailsReadOnceTheAnswerComes();
    void readingLetsGoOfTheAnswer();
    void filterBoxNarrowsTheRows();
    void filterKeys();
    void filterReachedByTab();
    void filterKeptAcrossAnswers();
    void exportTakesTheFilteredRows();
    void yearsBCRemembered();
    void menuLettersDistinct();
    void pdfPaperFromTheLocale_data();
    void pdfPaperFromTheLocale();

private:
    // Shows Bach's contemporaries on the sample lists, the current folder, once their details are read.
    void showBachWithDetails();

    // Owned here, so that a test can destroy the window early with reset() and look at what it
    // stored.
    std::unique_ptr<TimelineWindow> m_window;
    // Taken from the window in init() and not owned. It is of no use once m_window is reset, and
    // the tests that do so work with windows of their own afterwards.
    TimelineView *m_view = nullptr;
};

// Runs ahead of the first init(), which already opens the settings and clears them.
void TimelineWindowTest::initTestCase()
{
    // The places of windows go to a test folder, never to the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TimelineWindowTest::init()
{
    // Emptied before the window is built and shown, or the place left by the previous test's
    // window would be taken up again. The temporary settings object is gone at the end of the
    // statement, with its change written.
    placementSettings()->clear();
    // Set before the window is made, because a new window takes its BC choice from this setting,
    // as yearsBCRemembered() shows.
    TimelineWindow::setYearsBCSetting(false);
    m_window = std::make_unique<TimelineWindow>();
    m_view = m_window->view();
    m_window->show();
    // Key events and focus need a window that is really on the screen; going on earlier would make
    // the tests depend on timing.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    // The focus tests start from here: filterReachedByTab() expects the chart, not the filter box,
    // to hold the focus.
    m_view->setFocus();
}

void TimelineWindowTest::cleanup()
{
    // The chooser is static and the tests' lambdas capture their own locals by reference, so one
    // left in place would refer to variables that are gone.
    TimelineWindow::setSaveFileChooser({});
    m_window.reset();
    // The default locale belongs to the whole process, and pdfPaperFromTheLocale() changes it.
    QLocale::setDefault(QLocale::c());
}

// With no answer set, the description is the general hint and the title carries no query. The
// window must also not be modal, so that other windows stay usable beside it.
void TimelineWindowTest::hintBeforeAnyQuery()
{
    QVERIFY(!m_view->model().hasQuery());
    QCOMPARE(m_view->accessibleDescription(), ChartHint::noQueryText());
    QCOMPARE(m_window->windowTitle(), u"Timeline"_s);
    QVERIFY(!m_window->isModal());
}

// Setting an artist answer selects that artist, puts the cursor on the year of birth, here 1685,
// and scrolls the bar into the plot, all without a key pressed.
void TimelineWindowTest::opensOnTheChosenArtist()
{
    m_window->setAnswer(bachAnswer());
    QCOMPARE(selectedName(m_view), u"Johann Sebastian Bach"_s);
    QCOMPARE(m_view->cursorYear(), qint64(1685));
    QVERIFY(m_view->accessibleDescription().startsWith(
        u"Johann Sebastian Bach\nMusician, 1685 – 1750\nThe chosen artist"_s));
    QVERIFY(m_window->windowTitle().contains(u"Contemporaries of Johann Sebastian Bach"_s));
    const ChartLayout layout = m_view->chartLayout();
    // Two numberings meet here: selectedRow() counts all rows, while barOf() wants the place among
    // the shown ones. They differ as soon as a category is off or a filter is set.
    const int shown = m_view->model().shownIndexOf(m_view->selectedRow());
    const BarPlace *bar = layout.barOf(shown);
    // barOf() is checked before use, as a layout may hold fewer bars than the model has rows.
    QVERIFY(bar);
    QVERIFY(bar->emphasised);
    QVERIFY(layout.plotRect().contains(bar->bar.center()));
}

void TimelineWindowTest::arrowsMoveTheSelectedBar_data()
{
    QTest::addColumn<QList<int>>("keys");
    // The net move in bars, so down, down, up counts as 1. The smallest and largest int are
    // markers for the two ends and are not added to anything.
    QTest::addColumn<int>("moved");
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("down twice, up once") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1;
    QTest::newRow("up") << QList<int>{Qt::Key_Up} << -1;
    QTest::newRow("home") << QList<int>{Qt::Key_Home} << std::numeric_limits<int>::min();
    QTest::newRow("end") << QList<int>{Qt::Key_End} << std::numeric_limits<int>::max();
}

void TimelineWindowTest::arrowsMoveTheSelectedBar()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, moved);
    m_window->setAnswer(bachAnswer());
    const ChartModel &model = m_view->model();
    // Taken before the keys are sent, since the model is a reference and the selection moves under
    // it.
    const int start = model.shownIndexOf(m_view->selectedRow());
    for (const int key : keys)
        QTest::keyClick(m_view, Qt::Key(key));
    // INT_MIN and INT_MAX stand for the first and the last bar.
    int expected = 0;
    // Ordinary moves are clamped to the ends: with the first bar selected, up gives 0 - 1 = -1,
    // which becomes 0. The markers are sorted out first, as adding to the largest int could
    // overflow.
    if (moved == std::numeric_limits<int>::max())
        expected = model.shownCount() - 1;
    else if (moved != std::numeric_limits<int>::min())
        expected = qBound(0, start + moved, model.shownCount() - 1);
    const int selected = model.shownIndexOf(m_view->selectedRow());
    QCOMPARE(selected, expected);
    const ChartRow &row = model.shownRow(selected);
    // The year is still 1685: moving the selection changes the bar described but leaves the cursor
    // year where it was.
    QCOMPARE(m_view->accessibleDescription(), ChartHint::hint(model, row, 1685));
    // The selected bar is in view.
    const ChartLayout layout = m_view->chartLayout();
    QVERIFY(layout.barOf(selected));
    // Tests a point one unit above the bar's lower left corner, so a bar ending right on the
    // plot's edge does not fail by rounding. A bar that begins before the first year in view has
    // that corner outside the plot, and the second condition accepts it.
    QVERIFY(layout.plotRect().contains(layout.barOf(selected)->bar.bottomLeft() + QPointF(0, -1))
            || layout.barOf(selected)->bar.left() < layout.plotRect().left());
}

void TimelineWindowTest::arrowsMoveTheCursorYear_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<qint64>("year");
    QTest::addColumn<QString>("age");
    // The start is 1685, so a plain arrow moves one year and Shift ten: 1695 - 1685 gives the age
    // of 10. One year to the left lies before the birth and has its own wording instead of a
    // negative age.
    QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << qint64(1684) << u"Not yet born in 1684"_s;
    QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << qint64(1686) << u"Age in 1686: 1"_s;
    QTest::newRow("shift right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << qint64(1695)
                                 << u"Age in 1695: 10"_s;
}

void TimelineWindowTest::arrowsMoveTheCursorYear()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(qint64, year);
    QFETCH(QString, age);
    m_window->setAnswer(bachAnswer());
    QTest::keyClick(m_view, Qt::Key(key), modifiers);
    QCOMPARE(m_view->cursorYear(), year);
    // The age has to be the last line of the description, and the newline in front makes the whole
    // line match, not just its end.
    QVERIFY2(m_view->accessibleDescription().endsWith(u'\n' + age), qPrintable(m_view->accessibleDescription()));
}

void TimelineWindowTest::zoomKeysAndFit()
{
    m_window->setAnswer(bachAnswer());
    // A copy, so it still holds the old years after the zoom.
    const ChartViewport before = m_view->viewport();
    QTest::keyClick(m_view, Qt::Key_Plus);
    const ChartViewport zoomed = m_view->viewport();
    // Zooming in shows fewer years in the same width, so the span between the two edges shrinks.
    QVERIFY(zoomed.toYear - zoomed.fromYear < before.toYear - before.fromYear);
    // Zooming keeps the cursor's year where it was on the screen.
    QCOMPARE(zoomed.yearAt(0, 1), zoomed.fromYear);
    QTest::keyClick(m_view, Qt::Key_Minus);
    // One step out exactly undoes one step in, as far as the width of the span goes; the edges
    // themselves are not compared.
    QCOMPARE(m_view->viewport().toYear - m_view->viewport().fromYear, before.toYear - before.fromYear);
    QTest::keyClick(m_view, Qt::Key_0, Qt::ControlModifier);
    const ChartLayout layout = m_view->chartLayout();
    // After Ctrl+0 the rows together are no taller than the plot. The 0.01 allows for rounding in
    // the product of pitch and count.
    QVERIFY(m_view->viewport().rowPitch * m_view->model().shownCount() <= layout.plotRect().height() + 0.01);
    QCOMPARE(layout.bars().size(), m_view->model().shownCount());
}

void TimelineWindowTest::mouseMovesTheCursor()
{
    m_window->setAnswer(bachAnswer());
    const ChartLayout layout = m_view->chartLayout();
    // Aims at the middle of the year 1720. Cutting the position to a whole pixel moves it slightly
    // left, and from 1720.0 that could land in 1719.
    const QPoint at(int(layout.xOf(1720.5)), int(layout.plotRect().center().y()));
    QTest::mouseMove(m_view, at);
    // The move may reach the view through the event loop, so the check is repeated until it holds
    // or times out.
    QTRY_COMPARE(m_view->cursorYear(), qint64(1720));
}

// A screen reader is told what the keys reach; the pointer sweeping over the years must not talk.
void TimelineWindowTest::spokenWhenTheKeysMove()
{
    // Counts from before the first answer, so the numbers below are running totals: 1 after the
    // answer, 2 after the bar moves, 3 after the year moves.
    QSignalSpy spoken(m_view, &TimelineView::spokenChanged);
    QVERIFY(m_view->spokenText().isEmpty());
    m_window->setAnswer(bachAnswer());
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(m_view->spokenText(), m_view->accessibleDescription());
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(spoken.count(), 2);
    QCOMPARE(m_view->spokenText(), m_view->accessibleDescription());
    // The area given to assistive tools must lie at least partly in the visible plot.
    QVERIFY(m_view->spokenArea().intersects(m_view->chartLayout().plotRect().toRect()));
    QTest::keyClick(m_view, Qt::Key_Right);
    QCOMPARE(spoken.count(), 3);
    QVERIFY2(m_view->spokenText().contains(u" in 1686"_s), qPrintable(m_view->spokenText()));
    QTest::keyClick(m_view, Qt::Key_Plus); // zooming moves nothing
    const ChartLayout layout = m_view->chartLayout();
    QTest::mouseMove(m_view, QPoint(int(layout.xOf(1720.5)), int(layout.plotRect().center().y())));
    // Waits until the pointer has really moved the cursor year. Without this the count below could
    // be read before the move arrives and would prove nothing.
    QTRY_COMPARE(m_view->cursorYear(), qint64(1720));
    // Still 3: neither the zoom nor the pointer added an announcement, although the pointer did
    // change the year.
    QCOMPARE(spoken.count(), 3);
}

// A tooltip renders text that looks like markup; a name from a hand-edited list must not be.
void TimelineWindowTest::hoverHintShowsNameAsTyped()
{
    WorkFolder folder;
    QVERIFY(folder.isValid());
    // An empty list for every category first, then one line for the musicians, so the row looked
    // up below as number 0 is the one with the markup.
    for (const ArtistCategory category : AllCategories)
        QVERIFY(writeAll(listFileName(category), {}));
    QVERIFY(writeAll(u"Musicians.txt"_s, "<img src=x><b>Bold</b>;1700;1750;\r\n"));
    m_window->setAnswer(ContemporariesQuery().yearAnswer(1720));
    const ChartLayout layout = m_view->chartLayout();
    const BarPlace *bar = layout.barOf(0);
    QVERIFY(bar);
    const QPoint at = bar->bar.center().toPoint();
    // Sending the help event by hand asks for the tooltip at once, without resting the pointer and
    // waiting out the delay.
    QHelpEvent help(QEvent::ToolTip, at, m_view->mapToGlobal(at));
    QApplication::sendEvent(m_view, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    // Each angle bracket of the name must arrive as an entity, so the tooltip shows the characters
    // instead of rendering bold text or loading an image.
    QVERIFY2(shown.contains(u"&lt;img src=x&gt;&lt;b&gt;Bold&lt;/b&gt;"_s), qPrintable(shown));
    QVERIFY(!shown.contains(u"<b>"_s));
    // The tooltip belongs to the application, not to this test's window, so it is put away here.
    QToolTip::hideText();
}

void TimelineWindowTest::legendSwitchesACategory()
{
    m_window->setAnswer(bachAnswer());
    const int before = m_view->model().shownCount();
    // Counted while the category is on and checked to be above zero; with no painters the
    // subtraction below would hold even if the click did nothing.
    const int painters = m_view->model().count(ArtistCategory::Painters);
    QVERIFY(painters > 0);
    // A copy of the entry's place, taken before the click changes the layout. The legend is
    // indexed by category.
    const LegendPlace entry = m_view->chartLayout().legend()[categoryIndex(ArtistCategory::Painters)];
    QTest::mouseClick(m_view, Qt::LeftButton, {}, entry.rect.center().toPoint());
    QVERIFY(!m_view->model().isEnabled(ArtistCategory::Painters));
    QCOMPARE(m_view->model().shownCount(), before - painters);
    // Off stays off for the next query, and the context menu's entry says so.
    m_window->setAnswer(bachAnswer());
    QVERIFY(!m_view->model().isEnabled(ArtistCategory::Painters));
    const QList<QAction *> actions = m_view->actions();
    // Matched by the start of the text, so the menu entry may carry more after the category's
    // name.
    const auto action
        = std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->text().startsWith(u"Painters"_s); });
    QVERIFY(action != actions.end());
    QVERIFY(!(*action)->isChecked());
    (*action)->trigger();
    // The menu entry and the legend act on the same state: triggering it turns back on what the
    // click turned off.
    QVERIFY(m_view->model().isEnabled(ArtistCategory::Painters));
}

void TimelineWindowTest::exportFromTheKeyboard_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("png") << u"timeline.png"_s;
    QTest::newRow("svg") << u"timeline.svg"_s;
}

void TimelineWindowTest::exportFromTheKeyboard()
{
    QFETCH(QString, fileName);
    m_window->setAnswer(bachAnswer());
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    // Answers in place of the file dialog, which would otherwise wait for a user. The lambda
    // refers to the local path, and cleanup() takes it away again.
    TimelineWindow::setSaveFileChooser([&](QWidget *, const QString &) { return path; });
    const QSizeF whole = wholeChartSize(m_view->model(), m_view->width());
    // Makes sure the whole chart is taller than the window; otherwise the size check could not
    // tell an export of every row from a picture of the view.
    QVERIFY(whole.height() > m_view->height());
    QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
    // Checked without waiting, so the file must be complete by the time the key press has been
    // handled.
    QVERIFY(QFileInfo(path).isFile());
    const auto *status = m_window->findChild<QLabel *>(u"timelineStatus"_s);
    QVERIFY(status->text().startsWith(u"Saved"_s));
    // The width is the window's and the height that of all rows, both doubled. At a device pixel
    // ratio of 1, a chart of 960 by 3000 gives a picture of 1920 by 6000. An SVG has no pixels to
    // count, so it need only load.
    if (chartFormatOf(path) == ChartFormat::Png) {
        // Twice the window's scale, as wide as the window, every row at its full height.
        QCOMPARE(QImage(path).size(), (whole * 2 * m_view->devicePixelRatio()).toSize());
    } else {
        QVERIFY(QSvgRenderer(path).isValid());
    }
}

void TimelineWindowTest::exportCancelled()
{
    m_window->setAnswer(bachAnswer());
    bool asked = false;
    TimelineWindow::setSaveFileChooser([&](QWidget *, const QString &suggested) {
        // Set inside the chooser, so it proves both that the window asked and that the name it
        // offered ends in .png. The empty path returned stands for a cancelled dialog.
        asked = suggested.endsWith(u".png"_s);
        return QString();
    });
    m_window->exportPicture();
    QVERIFY(asked);
    // A cancelled export leaves no message: the status line stays hidden and reports neither
    // success nor failure.
    QVERIFY(m_window->findChild<QLabel *>(u"timelineStatus"_s)->isHidden());
}

void TimelineWindowTest::closeKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

// Both sequences are sent to the chart, which has the focus. Hidden is the right check, since the
// object itself lives on in m_window.
void TimelineWindowTest::closeKeys()
{
    QFETCH(QKeySequence, keys);
    m_window->setAnswer(bachAnswer());
    QTest::keySequence(m_view, keys);
    QVERIFY(m_window->isHidden());
}

// The place of the last window, whether it was closed or went with the program.
void TimelineWindowTest::placeRemembered_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("closed") << true;
    QTest::newRow("open when the program ends") << false;
}

void TimelineWindowTest::placeRemembered()
{
    QFETCH(bool, closed);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // An odd offset from the corner, so that a window placed by default is unlikely to match it by
    // chance.
    const QPoint position = room.topLeft() + QPoint(37, 23);
    const QSize size(room.width() / 2, room.height() / 2);
    m_window->move(position);
    m_window->resize(size);
    // The move has to have taken effect before the window goes, or an older position would be
    // stored.
    QTRY_COMPARE(m_window->pos(), position);
    if (closed)
        m_window->close();
    // In the row where close() was not called, destroying the window is the one thing that can
    // store its place. In the other row it must not spoil what closing stored.
    m_window.reset();

    TimelineWindow next;
    QCOMPARE(next.size(), QSize(960, 600)); // nothing read before it is shown
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.pos(), position);
    QCOMPARE(next.size(), size);
}

void TimelineWindowTest::placeOffEveryScreenIgnored()
{
    // The window of init() goes first. It stores its own place as it goes, which would otherwise
    // overwrite the values written below.
    m_window.reset();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // The inner block ends the settings object, and so writes the values out, before a window
        // is made to read them.
        const std::unique_ptr<QSettings> settings = placementSettings();
        settings->setValue(u"Timeline/position"_s, room.bottomRight() + QPoint(2000, 2000));
        settings->setValue(u"Timeline/size"_s, QSize(300, 200));
    }
    QWidget main;
    main.setGeometry(room.left() + 10, room.top() + 10, 200, 150);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Given a main window to stand beside, so the first-time placing has something to go by.
    TimelineWindow window(&main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Placed as a first time, all of it on the screen; the stored size went with the place.
    QVERIFY2(room.contains(window.frameGeometry()), qPrintable(u"%1,%2"_s.arg(window.x()).arg(window.y())));
    QVERIFY(window.size() != QSize(300, 200));
}

// The main window keeps its own size and takes only its position back.
void TimelineWindowTest::positionAloneRemembered()
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QString key = u"MainWindow"_s;
    QWidget main;
    main.resize(300, 200);
    main.move(room.topLeft() + QPoint(51, 17));
    // The last argument leaves the size out, here and in restore(): the saved widget was 300 by
    // 200, yet the next one keeps its 250 by 150.
    WindowPlacement::save(&main, key, false);
    QWidget next;
    next.resize(250, 150);
    QVERIFY(WindowPlacement::restore(&next, key, false));
    QCOMPARE(next.pos(), main.pos());
    QCOMPARE(next.size(), QSize(250, 150));
    // Off every screen: not used, the window left where it was.
    main.move(room.topLeft() - QPoint(5000, 5000));
    WindowPlacement::save(&main, key, false);
    QWidget lost;
    lost.move(room.topLeft() + QPoint(3, 4));
    // The false result tells the caller that no place was applied, so it can choose one itself.
    QVERIFY(!WindowPlacement::restore(&lost, key, false));
    QCOMPARE(lost.pos(), room.topLeft() + QPoint(3, 4));
}

// Right of the main window where there is room, else left of it, else centred on it.
void TimelineWindowTest::firstPlaceBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QString>("side");
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // With a room 900 wide this is 300, and the test window is 300 - 20 = 280 wide. In the first
    // row the main window starts at 10 and leaves 590 free on its right. In the second it starts
    // at 589 and leaves 11 there but 589 on its left. In the third it is 600 wide and leaves about
    // 150 on each side, too little for 280.
    const int third = room.width() / 3;
    QTest::newRow("room on the right") << QRect(room.left() + 10, room.top() + 40, third, 150) << u"right"_s;
    QTest::newRow("room on the left") << QRect(room.right() - third - 10, room.top() + 40, third, 150) << u"left"_s;
    QTest::newRow("no room beside") << QRect(room.center().x() - third, room.top() + 40, 2 * third, 150)
                                    << u"centred"_s;
}

void TimelineWindowTest::firstPlaceBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QString, side);
    m_window.reset(); // which leaves its place behind
    // Must follow the reset: a place stored by the departing window would be restored and the
    // first-time rule not used at all.
    placementSettings()->clear();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget mainWindow;
    mainWindow.setGeometry(main);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    TimelineWindow window(&mainWindow);
    // Narrower than a third of the screen, so that it fits beside the main window in the first two
    // rows and on neither side in the third.
    window.resize(room.width() / 3 - 20, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Frame geometry, not the inner one, so title bars and borders count when the two windows are
    // compared.
    const QRect placed = window.frameGeometry();
    const QRect beside = mainWindow.frameGeometry();
    QVERIFY2(room.contains(placed),
             qPrintable(u"%1,%2 %3x%4 in %5x%6; main %7,%8"_s.arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(beside.x())
                            .arg(beside.y())));
    if (side == u"right") {
        QVERIFY(placed.left() > beside.right());
        QCOMPARE(placed.top(), beside.top());
    } else if (side == u"left") {
        QVERIFY(placed.right() < beside.left());
        QCOMPARE(placed.top(), beside.top());
    } else {
        // QRect centres are whole numbers, so two rectangles of odd and even width can share a
        // centre and still differ by 1.
        QVERIFY(qAbs(placed.center().x() - beside.center().x()) <= 1);
    }
}

void TimelineWindowTest::scrollBarsFollowTheView()
{
    m_window->setAnswer(manyRowsAnswer());
    QScrollBar *rows = rowsBar(m_window.get());
    QScrollBar *years = yearsBar(m_window.get());
    const QRectF plot = m_view->chartLayout().plotRect();
    const double pitch = m_view->viewport().rowPitch;
    QVERIFY(rows->isVisible());
    QCOMPARE(rows->value(), 0);
    QCOMPARE(rows->pageStep(), qRound(plot.height()));
    // The bar counts in pixels, and its range is the height of all rows less what the plot shows.
    // With a pitch of 20 and a plot 500 high, 120 rows take 2400 and the maximum is 1900.
    QCOMPARE(rows->maximum(), qRound(ManyRows * pitch - plot.height()));
    QCOMPARE(years->pageStep(), qRound(plot.width()));
    QTest::keyClick(m_view, Qt::Key_End);
    // Selecting the last bar scrolls the view, and the bar follows to its end without being
    // touched itself.
    QCOMPARE(rows->value(), rows->maximum());
    QTest::keyClick(m_view, Qt::Key_Home);
    QCOMPARE(rows->value(), 0);
    // The empty point is the pixel delta; the angle delta of -120 is one notch of an ordinary
    // wheel, turned downwards.
    QWheelEvent wheel(plot.center(), m_view->mapToGlobal(plot.center()), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view, &wheel);
    // topRow is measured in rows and may be a fraction, so it is multiplied by the pitch to
    // compare with the bar's pixels.
    QCOMPARE(rows->value(), qRound(m_view->viewport().topRow * pitch));
    QVERIFY(rows->value() > 0);
    // Zooming in on the years lengthens the bar's range; the page stays the plot's width.
    const int before = years->maximum();
    QTest::keyClick(m_view, Qt::Key_Plus);
    QVERIFY(years->maximum() > before);
    QCOMPARE(years->pageStep(), qRound(plot.width()));
    const ChartViewport viewport = m_view->viewport();
    const double perYear = plot.width() / (viewport.toYear - viewport.fromYear);
    const double fitFrom = m_view->model().fittedYears().first;
    // The bar's zero lies half a plot width before the first fitted year. With a plot 800 wide
    // showing 200 years there are 4 pixels to a year, so a view starting 50 years after the first
    // fitted one gives 200 + 400 = 600.
    QCOMPARE(years->value(), qRound((viewport.fromYear - fitFrom) * perYear + plot.width() / 2));
}

void TimelineWindowTest::scrollBarsMoveTheView()
{
    m_window->setAnswer(manyRowsAnswer());
    QTest::keyClick(m_view, Qt::Key_Plus);
    QScrollBar *rows = rowsBar(m_window.get());
    QScrollBar *years = yearsBar(m_window.get());
    const ChartViewport before = m_view->viewport();
    rows->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The opposite direction: pixels from the bar divided by the pitch give rows. A page of 500 at
    // a pitch of 20 moves the view from row 0 to row 25.
    QCOMPARE(m_view->viewport().topRow, rows->pageStep() / before.rowPitch);
    rows->setSliderPosition(rows->maximum()); // a drag to the end
    const double rowsInView = m_view->chartLayout().plotRect().height() / before.rowPitch;
    // The last position still fills the plot: with 25 rows in view out of 120, the top row stops
    // at 95 and no empty space follows the last bar.
    QCOMPARE(m_view->viewport().topRow, m_view->model().shownCount() - rowsInView);
    years->triggerAction(QAbstractSlider::SliderSingleStepSub);
    const ChartViewport moved = m_view->viewport();
    // One step back on the bar means earlier years at the left edge.
    QVERIFY(moved.fromYear < before.fromYear);
    QCOMPARE(moved.toYear - moved.fromYear, before.toYear - before.fromYear); // panned, not zoomed
    years->setSliderPosition(0);
    const double years0 = before.toYear - before.fromYear;
    // The far left of the bar shows half a view of empty years before the first fitted one. With
    // 200 years in view and 1600 as the first fitted year, the left edge stands at 1500.
    QCOMPARE(m_view->viewport().fromYear, m_view->model().fittedYears().first - years0 / 2);
    QCOMPARE(years->value(), 0);
}

void TimelineWindowTest::fitShowsEveryRowAndYear()
{
    m_window->setAnswer(manyRowsAnswer());
    // Zooms in and goes to the last bar first, so that Ctrl+0 has both the years and the rows to
    // bring back.
    QTest::keyClick(m_view, Qt::Key_Plus);
    QTest::keyClick(m_view, Qt::Key_End);
    QTest::keyClick(m_view, Qt::Key_0, Qt::ControlModifier);
    const auto [from, to] = m_view->model().fittedYears();
    QCOMPARE(m_view->viewport().fromYear, from);
    QCOMPARE(m_view->viewport().toYear, to);
    QCOMPARE(m_view->viewport().topRow, 0.0);
    QCOMPARE(m_view->chartLayout().bars().size(), ManyRows);
    QScrollBar *rows = rowsBar(m_window.get());
    QCOMPARE(rows->maximum(), 0);
    // With every row in view there is nothing to scroll, so the bar is taken away and not just
    // left without a range.
    QVERIFY(rows->isHidden());
}

void TimelineWindowTest::chartFollowsTheColourScheme_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << QColor(0xEFF0F1) << false;
    QTest::newRow("dark") << QColor(0x31363B) << true;
}

void TimelineWindowTest::chartFollowsTheColourScheme()
{
    QFETCH(QColor, window);
    QFETCH(bool, dark);
    m_window->setAnswer(bachAnswer());
    // Changes the window's palette alone. The chart has to follow through the palette that child
    // widgets inherit from their parent.
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, window);
    m_window->setPalette(palette);
    const QImage picture = m_view->grab().toImage();
    const ChartLayout layout = m_view->chartLayout();
    // The margin left of the plot, and a bar with its name on it.
    const QColor margin = picture.pixelColor(1, picture.height() / 2);
    QCOMPARE(ChartPalette::luminance(margin) < 0.1, dark);
    QCOMPARE(margin, ChartPalette::background(dark ? ChartScheme::Dark : ChartScheme::Light));
    const BarPlace *bar = layout.barOf(m_view->model().shownIndexOf(m_view->selectedRow()));
    QVERIFY(bar);
    // The grabbed picture is in device pixels and the layout in logical ones, so positions are
    // scaled before a pixel is read.
    const qreal scale = picture.devicePixelRatio();
    // Two units inside the top right corner, away from the name and the bar's outline.
    QCOMPARE(picture.pixelColor((bar->bar.topRight() + QPointF(-2, 2)).toPoint() * scale), bar->colour);
}

// The window's export holds every row, however few the window shows, as the command line draws it.
void TimelineWindowTest::exportHoldsEveryRow()
{
    m_window->setAnswer(manyRowsAnswer());
    // A condition for the test to mean anything: the view must be showing fewer bars than there
    // are rows.
    QVERIFY(m_view->chartLayout().bars().size() < ManyRows);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"all.svg"_s);
    QString error;
    QVERIFY2(m_window->exportTo(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // Looks for each name together with the brackets of the element around it, so that "Artist 1"
    // is not found inside "Artist 10".
    for (int i = 0; i < ManyRows; ++i)
        QVERIFY2(svg.contains(">Artist " + QByteArray::number(i) + '<'), qPrintable(QString::number(i)));
    const QString command = folder.filePath(u"command.svg"_s);
    // Drawn at the window's width, as a different width would change the layout and the files
    // could not be equal byte for byte.
    QVERIFY2(exportChart(manyRowsAnswer(), command, m_view->width(), &error), qPrintable(error));
    QFile drawn(command);
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    QCOMPARE(svg, drawn.readAll());
}

void TimelineWindowTest::exportAtTheYearsInView()
{
    m_window->setAnswer(manyRowsAnswer());
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(m_view, Qt::Key_Plus);
    // The years after eight zoom steps, copied before the export so they can be given to the
    // expected drawing.
    const ChartViewport shown = m_view->viewport();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"zoomed.svg"_s);
    QVERIFY(m_window->exportTo(path));
    // The same years as the window, every row.
    const ChartModel model(manyRowsAnswer());
    const QSizeF size = wholeChartSize(model, m_view->width());
    const QString expected = folder.filePath(u"expected.svg"_s);
    // Draws the expected file at scale 1 with the same years and size; the last argument leaves
    // out the error text.
    QVERIFY(
        exportChart(model, wholeChartViewport(model, size, shown.fromYear, shown.toYear), size, expected, 1, nullptr));
    QFile a(path);
    QFile b(expected);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
    const ChartViewport whole = wholeChartViewport(model, size, shown.fromYear, shown.toYear);
    // The years come from the window but the rows do not: the export starts at the first row, and
    // its pitch lets all of them fit in the plot, again with 0.01 for rounding.
    QCOMPARE(whole.topRow, 0.0);
    QVERIFY(whole.rowPitch * ManyRows <= ChartLayout::plotRectFor(model, size, exportOptions()).height() + 0.01);
}

void TimelineWindowTest::suggestedFileName_data()
{
    QTest::addColumn<QueryAnswer>("answer");
    QTest::addColumn<QString>("name");
    QTest::newRow("artist") << artistAnswer({"Musicians|Johann Sebastian Bach;1685;1750;"})
                            << u"contemporaries-of-johann-sebastian-bach.png"_s;
    // The accent is dropped and the letter kept, so ü becomes u.
    QTest::newRow("accents") << artistAnswer({"Painters|Albrecht Dürer;1471;1528;"})
                             << u"contemporaries-of-albrecht-durer.png"_s;
    QTest::newRow("slash") << artistAnswer({"Poets|a/b;1700;1750;"}) << u"contemporaries-of-a-b.png"_s;
    // Dots and slashes of a name only separate words, so no name can lead the suggestion into
    // another folder.
    QTest::newRow("parent folder") << artistAnswer({"Poets|../x;1700;1750;"}) << u"contemporaries-of-x.png"_s;
    // A name without a letter or digit leaves no words, and the hyphen before it goes too.
    QTest::newRow("dots only") << artistAnswer({"Poets|..;1700;1750;"}) << u"contemporaries-of.png"_s;
    QTest::newRow("year") << QueryAnswer::ofYear(1750, {}) << u"artists-alive-in-1750.png"_s;
    // The sign is spelled out: -43 becomes minus-43, so it is not lost as a separator.
    QTest::newRow("negative year") << QueryAnswer::ofYear(-43, {}) << u"artists-alive-in-minus-43.png"_s;
    QTest::newRow("no query") << QueryAnswer() << u"timeline.png"_s;
}

void TimelineWindowTest::suggestedFileName()
{
    QFETCH(QueryAnswer, answer);
    QFETCH(QString, name);
    m_window->setAnswer(answer);
    QString suggested;
    // Records the suggestion and then cancels, so no file is written.
    TimelineWindow::setSaveFileChooser([&](QWidget *, const QString &path) {
        suggested = path;
        return QString();
    });
    m_window->exportPicture();
    const QFileInfo file(suggested);
    QCOMPARE(file.fileName(), name);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The suggestion is a full path: the pictures folder when it exists on this machine, otherwise
    // the home folder. The test works out the same choice, so it passes on either kind of system.
    QCOMPARE(file.absolutePath(), QDir(pictures).exists() ? QDir(pictures).absolutePath() : QDir::homePath());
}

void TimelineWindowTest::fileNameWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::newRow("plain") << u"Johann Sebastian Bach"_s << u"johann-sebastian-bach"_s;
    QTest::newRow("accents") << u"Frédéric Chopin, Antonín Dvořák"_s << u"frederic-chopin-antonin-dvorak"_s;
    // Æ, Ø, ß and Ł do not decompose in Unicode into a base letter and an accent, so stripping
    // accents is not enough; they become ae, o, ss and l.
    QTest::newRow("letters without a base") << u"Æsop Ørsted Straße Łódź"_s << u"aesop-orsted-strasse-lodz"_s;
    QTest::newRow("path") << u"../../etc/passwd"_s << u"etc-passwd"_s;
    QTest::newRow("back slashes") << u"C:\\x\\y"_s << u"c-x-y"_s;
    // A run of separators gives one hyphen, and those at the two ends give none.
    QTest::newRow("runs") << u"  a -- b__c  "_s << u"a-b-c"_s;
    QTest::newRow("punctuation only") << u"?!…/."_s << QString();
    // Characters with no Latin form are dropped, leaving the words that have one.
    QTest::newRow("other scripts") << u"葛飾北斎 Hokusai"_s << u"hokusai"_s;
    QTest::newRow("digits") << u"Year 1750"_s << u"year-1750"_s;
}

void TimelineWindowTest::fileNameWords()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the function under test.
    QCOMPARE(::fileNameWords(text), words);
}

// The answer on the sample lists with the window's copy of them as the current folder.
struct SampleFolder
{
    // Must stay declared before ok: members are initialised in this order, and ok asks the folder
    // whether it is valid and then copies the lists.
    WorkFolder folder;
    bool ok = folder.isValid() && copyLists(QStringLiteral(VELMORA_SAMPLES));
};

void TimelineWindowTest::showBachWithDetails()
{
    // Set up before the answer is given, so the signal cannot be missed. The caller must have the
    // sample lists in place and keep them there until this returns.
    QSignalSpy read(m_view, &TimelineView::detailsRead);
    m_window->setAnswer(ContemporariesQuery().artistAnswer(ArtistCategory::Musicians, "Johann Sebastian Bach"));
    QTRY_COMPARE(read.size(), 1);
}

const ChartRow *rowNamed(const ChartModel &model, const QString &name)
{
    // Searches all rows, hidden ones included, and returns the first match or null. The pointer
    // goes into the model's own rows, so it is good only until they are replaced, for instance by
    // a new answer.
    for (const ChartRow &row : model.rows()) {
        if (model.name(row) == name)
            return &row;
    }
    return nullptr;
}

void TimelineWindowTest::detailsReadOnceTheAnswerComes()
{
    SampleFolder samples;
    QVERIFY(samples.ok);
    showBachWithDetails();
    // A failed check inside showBachWithDetails() returns from that function alone, so the test
    // has to stop itself here.
    if (QTest::currentTestFailed())
        return;
    const ChartRow *bach = rowNamed(m_view->model(), u"Johann Sebastian Bach"_s);
    QVERIFY(bach);
    // The details may be missing, so the pointer is checked before its tags are read.
    const Annotation *details = m_view->model().details(*bach);
    QVERIFY(details);
    QVERIFY(details->tags.contains(u"baroque"_s));
    // The chosen artist's hint, which screen readers are told, says what the details say.
    QVERIFY2(m_view->accessibleDescription().contains(ChartHint::detailsText(m_view->model(), *bach)),
             qPrintable(m_view->accessibleDescription()));
    QVERIFY(m_view->accessibleDescription().contains(u"baroque"_s));
}

// The main window's next query writes into the last answer's room only once no copy of it is
// left: a new answer, or none, stops the reading of details and lets go of its copy at once.
void TimelineWindowTest::readingLetsGoOfTheAnswer()
{
    WorkFolder folder;
    QVERIFY(folder.isValid());
    // Long enough for the reading of details to be still under way when the next answer arrives.
    constexpr int Lines = 200000;
    QByteArray list;
    for (int i = 0; i < Lines; ++i)
        list += "Musician " + QByteArray::number(i) + ";1650;1750;tags baroque;\n";
    for (const ArtistCategory category : AllCategories) {
        // Opening for writing is enough to create an empty list; only the musicians' file gets any
        // lines.
        QFile file(listFileName(category));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (category == ArtistCategory::Musicians)
            file.write(list);
    }
    // Both ways of replacing an answer are tried: first with no query at all, then with another
    // query.
    for (const bool another : {false, true}) {
        QueryAnswer answer = ContemporariesQuery().yearAnswer(1700);
        // Every line runs from 1650 to 1750, so all 200000 are alive in 1700.
        QCOMPARE(answer.hits(ArtistCategory::Musicians).size(), Lines);
        m_window->setAnswer(answer);
        m_window->setAnswer(another ? QueryAnswer::ofYear(1, {}) : QueryAnswer());
        // The list shares its data among copies and counts as detached only when this is the last
        // one. It is checked without waiting, so a reader or a view still holding the first answer
        // fails the test.
        QVERIFY(answer.results[std::size_t(categoryIndex(ArtistCategory::Musicians))].isDetached());
    }
}

void TimelineWindowTest::filterBoxNarrowsTheRows()
{
    SampleFolder samples;
    QVERIFY(samples.ok);
    showBachWithDetails();
    if (QTest::currentTestFailed())
        return;
    // A reference, so the counts below follow each change of the filter.
    const ChartModel &model = m_view->model();
    const int all = model.shownCount();
    QLineEdit *box = m_window->filterBox();
    QCOMPARE(box->objectName(), u"timelineFilter"_s);
    QCOMPARE(box->accessibleName(), u"Filter"_s);
    QTest::keyClicks(box, u"tag:baroque"_s);
    QVERIFY(model.shownCount() > 1);
    QVERIFY(model.shownCount() < all);
    // Each row is either shown or counted as hidden, so the two add up to the number before
    // filtering.
    QCOMPARE(model.shownCount() + model.hiddenByFilter(), all);
    for (int i = 0; i < model.shownCount(); ++i) {
        const Annotation *details = model.details(model.shownRow(i));
        QVERIFY(details && details->tags.contains(u"baroque"_s, Qt::CaseInsensitive));
    }
    QCOMPARE(m_view->chartLayout().filterNote(), u"%1 hidden by the filter “tag:baroque”"_s.arg(all - model.shownCount()));
    // Bach is baroque; a name narrows further, case and accents aside.
    QVERIFY(model.shownIndexOf(int(rowNamed(model, u"Johann Sebastian Bach"_s) - model.rows().data())) >= 0);
    // Added to the text already there, so both words must match: of the baroque rows only Händel
    // is left, found without his umlaut and in capitals.
    QTest::keyClicks(box, u" HANDEL"_s);
    QCOMPARE(model.shownCount(), 1);
    QCOMPARE(model.name(model.shownRow(0)), u"Georg Friedrich Händel"_s);
    // The selected bar went with the rows hidden.
    QCOMPARE(m_view->selectedRow(), -1);
    box->clear();
    QCOMPARE(model.shownCount(), all);
    QCOMPARE(model.hiddenByFilter(), 0);
    QCOMPARE(m_view->chartLayout().filterNote(), QString());
}

void TimelineWindowTest::filterKeys()
{
    m_window->setAnswer(bachAnswer());
    QLineEdit *box = m_window->filterBox();
    // Ctrl+F from the chart goes to the box, with what it holds selected.
    box->setText(u"bach"_s);
    QTest::keySequence(m_view, QKeySequence::Find);
    QCOMPARE(QApplication::focusWidget(), box);
    // Being selected, the old text is replaced by whatever is typed next.
    QCOMPARE(box->selectedText(), u"bach"_s);
    // Esc clears the box first, then goes back to the chart, and only then closes the window.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    QCOMPARE(box->text(), QString());
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    QCOMPARE(QApplication::focusWidget(), m_view);
    QTest::keyClick(m_view, Qt::Key_Escape);
    QVERIFY(m_window->isHidden());
}

void TimelineWindowTest::filterReachedByTab()
{
    m_window->setAnswer(bachAnswer());
    QCOMPARE(QApplication::focusWidget(), m_view);
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->filterBox());
    QTest::keyClick(m_window->filterBox(), Qt::Key_Tab);
    // Two stops make the full circle: the second Tab is back on the chart, so the scroll bars take
    // no part in it.
    QCOMPARE(QApplication::focusWidget(), m_view);
    // The keys of the chart stay its own while it has the focus.
    QTest::keyClick(m_view, Qt::Key_Down);
    // An arrow key pressed in the chart must not end up in the box.
    QCOMPARE(m_window->filterBox()->text(), QString());
}

void TimelineWindowTest::filterKeptAcrossAnswers()
{
    m_window->setAnswer(bachAnswer());
    m_window->filterBox()->setText(u"telemann"_s);
    QCOMPARE(m_view->model().shownCount(), 1);
    // The new answer holds one row that matches and one that does not, so a kept filter shows 1
    // and hides 1, while a lost one would show both.
    m_window->setAnswer(QueryAnswer::ofYear(1700, resultLists({"Musicians|Georg Philipp Telemann;1681;1767;",
                                                              "Musicians|Johann Pachelbel;1653;1706;"})));
    QCOMPARE(m_view->model().filter().text(), u"telemann"_s);
    QCOMPARE(m_view->model().shownCount(), 1);
    QCOMPARE(m_view->model().hiddenByFilter(), 1);
}

void TimelineWindowTest::exportTakesTheFilteredRows()
{
    m_window->setAnswer(bachAnswer());
    m_window->filterBox()->setText(u"johann"_s);
    const int shown = m_view->model().shownCount();
    // Needs rows on both sides of the filter, or the checks on the file would hold for an
    // unfiltered export as well.
    QVERIFY(shown > 0 && m_view->model().hiddenByFilter() > 0);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"chart.svg"_s);
    QString error;
    QVERIFY2(m_window->exportTo(file, &error), qPrintable(error));
    QFile svg(file);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    QVERIFY(text.contains(u"hidden by the filter “johann”"_s));
    QVERIFY(text.contains(u"Johann Sebastian Bach"_s));
    // The name is cut before its accented letter, so the search does not depend on how that letter
    // is written in the file.
    QVERIFY(!text.contains(u"Georg Friedrich H"_s));
    // Print takes them too.
    QPdfWriter all(folder.filePath(u"all.pdf"_s));
    // A copy, so that clearing its filter leaves the window's own model as it was.
    ChartModel unfiltered = m_view->model();
    unfiltered.setFilter(ChartFilter());
    QPdfWriter filtered(folder.filePath(u"filtered.pdf"_s));
    // (The filter's note may take a line of the legend, and so a row of each page.)
    const int perPage = ChartPrint::rowsPerPage(m_view->model(), filtered);
    // Division rounded up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages, the last one partly
    // filled.
    QCOMPARE(ChartPrint::pageCount(m_view->model(), filtered), (shown + perPage - 1) / perPage);
    // Asked again for the unfiltered model, since its legend has no filter note and a page may
    // hold a different number of rows.
    const int allPerPage = ChartPrint::rowsPerPage(unfiltered, all);
    QCOMPARE(ChartPrint::pageCount(unfiltered, all), (unfiltered.shownCount() + allPerPage - 1) / allPerPage);
}

void TimelineWindowTest::yearsBCRemembered()
{
    QAction *yearsBC = m_window->findChild<QAction *>(u"timelineYearsBC"_s);
    QVERIFY(yearsBC);
    QVERIFY(yearsBC->isCheckable());
    QVERIFY(m_view->actions().contains(yearsBC)); // in the chart's menu
    QVERIFY(!yearsBC->isChecked());
    QVERIFY(!m_view->model().yearsBC());
    m_window->setAnswer(QueryAnswer::ofYear(-630, resultLists({"Poets|Sappho;-630;-570;"})));
    QCOMPARE(m_window->windowTitle(), u"Timeline – Artists alive in -630"_s);
    yearsBC->trigger();
    QVERIFY(m_view->model().yearsBC());
    QVERIFY(TimelineWindow::yearsBCSetting());
    // A year answer is about no single artist, so a row is selected to have its years in the
    // description.
    m_view->selectShown(0);
    // The number itself is kept when the style changes: -630 reads as 630 BC, with no shift by
    // one.
    QVERIFY2(m_view->accessibleDescription().contains(u"Poet, 630 BC – 570 BC"_s),
             qPrintable(m_view->accessibleDescription()));
    // A new answer and a window opened later keep the choice; the stored years stay.
    m_window->setAnswer(QueryAnswer::ofYear(-600, resultLists({"Poets|Sappho;-630;-570;"})));
    QVERIFY(m_view->model().yearsBC());
    // The choice affects how years are written, not the data: the birth year is still -630.
    QCOMPARE(*m_view->model().rows().front().birth, -630);
    // Made while the first window is open, so the choice must be in the settings as soon as the
    // action is triggered, not only when a window closes.
    TimelineWindow later;
    QVERIFY(later.view()->model().yearsBC());
    QVERIFY(later.findChild<QAction *>(u"timelineYearsBC"_s)->isChecked());
    yearsBC->trigger();
    QVERIFY(!TimelineWindow::yearsBCSetting());
    QVERIFY(!m_view->model().yearsBC());
}

void TimelineWindowTest::menuLettersDistinct()
{
    QSet<QChar> letters;
    for (const QAction *action : m_view->actions()) {
        // An ampersand in an action's text marks the letter after it as the menu shortcut.
        const qsizetype mark = action->text().indexOf(u'&');
        // Entries without a mark, or with nothing after it, have no letter to compare.
        if (mark < 0 || mark + 1 >= action->text().size())
            continue;
        // Lower case, because the shortcut ignores case: S and s would clash.
        const QChar letter = action->text().at(mark + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
        letters.insert(letter);
    }
    // Keeps the loop from passing on an empty menu or one without marked letters.
    QVERIFY(letters.size() >= 6);
}

void TimelineWindowTest::pdfPaperFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("paper");
    // In points, 72 to the inch and shorter side first, as pdfPageSize() gives them: Letter is 8.5
    // by 11 inches, so 612 by 792.
    const QSizeF a4(595, 842);
    const QSizeF letter(612, 792);
    QTest::newRow("en_US") << QLocale(u"en_US"_s) << letter;
    QTest::newRow("de_DE") << QLocale(u"de_DE"_s) << a4;
    QTest::newRow("fr_FR") << QLocale(u"fr_FR"_s) << a4;
    QTest::newRow("en_GB") << QLocale(u"en_GB"_s) << a4;
    // Printing and the PDF page agree: Canada measures in metres and prints on Letter.
    QTest::newRow("fr_CA") << QLocale(u"fr_CA"_s) << letter;
}

void TimelineWindowTest::pdfPaperFromTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, paper);
    // Set before the export, which takes its paper from the default locale.
    QLocale::setDefault(locale);
    m_window->setAnswer(bachAnswer());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"chart.pdf"_s);
    QString error;
    QVERIFY2(m_window->exportTo(path, &error), qPrintable(error));
    const QSizeF page = pdfPageSize(path);
    // A4 is not a whole number of points, about 595.28 by 841.89, so anything within one point
    // passes. The -1 by -1 of an unreadable file does not.
    QVERIFY2(qAbs(page.width() - paper.width()) < 1 && qAbs(page.height() - paper.height()) < 1,
             qPrintable(u"%1 x %2"_s.arg(page.width()).arg(page.height())));
}

// Makes a full QApplication, which widgets need.
QTEST_MAIN(TimelineWindowTest)
#include "tst_timelinewindow.moc"
