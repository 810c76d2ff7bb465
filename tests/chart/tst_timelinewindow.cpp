// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline window on the offscreen platform, driven by keyboard and mouse.
#include "ChartExport.h"
#include "ChartHint.h"
#include "ChartStyle.h"
#include "ChartTestSupport.h"
#include "Contemporaries.h"
#include "TestSupport.h"
#include "TimelineView.h"
#include "TimelineWindow.h"

#include <QtGui/QAction>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

using namespace Qt::StringLiterals;

namespace {

// The artist query for Johann Sebastian Bach on the sample lists.
QueryAnswer bachAnswer()
{
    WorkFolder folder;
    if (!folder.isValid() || !copyLists(QStringLiteral(VELMORA_SAMPLES)))
        qFatal("no sample lists");
    return ContemporariesQuery().artistAnswer(ArtistCategory::Musicians, "Johann Sebastian Bach");
}

QString selectedName(const TimelineView *view)
{
    return view->selectedRow() < 0 ? QString() : view->model().rows()[std::size_t(view->selectedRow())].name;
}

} // namespace

class TimelineWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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

private:
    std::unique_ptr<TimelineWindow> m_window;
    TimelineView *m_view = nullptr;
};

void TimelineWindowTest::init()
{
    m_window = std::make_unique<TimelineWindow>();
    m_view = m_window->view();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    m_view->setFocus();
}

void TimelineWindowTest::cleanup()
{
    TimelineWindow::setSaveFileChooser({});
    m_window.reset();
}

void TimelineWindowTest::hintBeforeAnyQuery()
{
    QVERIFY(!m_view->model().hasQuery());
    QCOMPARE(m_view->accessibleDescription(), ChartHint::noQueryText());
    QCOMPARE(m_window->windowTitle(), u"Timeline"_s);
    QVERIFY(!m_window->isModal());
}

void TimelineWindowTest::opensOnTheChosenArtist()
{
    m_window->setAnswer(bachAnswer());
    QCOMPARE(selectedName(m_view), u"Johann Sebastian Bach"_s);
    QCOMPARE(m_view->cursorYear(), qint64(1685));
    QVERIFY(m_view->accessibleDescription().startsWith(
        u"Johann Sebastian Bach\nMusician, 1685 – 1750\nThe chosen artist"_s));
    QVERIFY(m_window->windowTitle().contains(u"Contemporaries of Johann Sebastian Bach"_s));
    const ChartLayout layout = m_view->chartLayout();
    const int shown = m_view->model().shownIndexOf(m_view->selectedRow());
    const BarPlace *bar = layout.barOf(shown);
    QVERIFY(bar);
    QVERIFY(bar->emphasised);
    QVERIFY(layout.plotRect().contains(bar->bar.center()));
}

void TimelineWindowTest::arrowsMoveTheSelectedBar_data()
{
    QTest::addColumn<QList<int>>("keys");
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
    const int start = model.shownIndexOf(m_view->selectedRow());
    for (const int key : keys)
        QTest::keyClick(m_view, Qt::Key(key));
    // INT_MIN and INT_MAX stand for the first and the last bar.
    int expected = 0;
    if (moved == std::numeric_limits<int>::max())
        expected = model.shownCount() - 1;
    else if (moved != std::numeric_limits<int>::min())
        expected = qBound(0, start + moved, model.shownCount() - 1);
    const int selected = model.shownIndexOf(m_view->selectedRow());
    QCOMPARE(selected, expected);
    const ChartRow &row = model.shownRow(selected);
    QCOMPARE(m_view->accessibleDescription(), ChartHint::hint(model, row, 1685));
    // The selected bar is in view.
    const ChartLayout layout = m_view->chartLayout();
    QVERIFY(layout.barOf(selected));
    QVERIFY(layout.plotRect().contains(layout.barOf(selected)->bar.bottomLeft() + QPointF(0, -1))
            || layout.barOf(selected)->bar.left() < layout.plotRect().left());
}

void TimelineWindowTest::arrowsMoveTheCursorYear_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<qint64>("year");
    QTest::addColumn<QString>("age");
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
    QVERIFY2(m_view->accessibleDescription().endsWith(u'\n' + age), qPrintable(m_view->accessibleDescription()));
}

void TimelineWindowTest::zoomKeysAndFit()
{
    m_window->setAnswer(bachAnswer());
    const ChartViewport before = m_view->viewport();
    QTest::keyClick(m_view, Qt::Key_Plus);
    const ChartViewport zoomed = m_view->viewport();
    QVERIFY(zoomed.toYear - zoomed.fromYear < before.toYear - before.fromYear);
    // Zooming keeps the cursor's year where it was on the screen.
    QCOMPARE(zoomed.yearAt(0, 1), zoomed.fromYear);
    QTest::keyClick(m_view, Qt::Key_Minus);
    QCOMPARE(m_view->viewport().toYear - m_view->viewport().fromYear, before.toYear - before.fromYear);
    QTest::keyClick(m_view, Qt::Key_0, Qt::ControlModifier);
    const ChartLayout layout = m_view->chartLayout();
    QVERIFY(m_view->viewport().rowPitch * m_view->model().shownCount() <= layout.plotRect().height() + 0.01);
    QCOMPARE(layout.bars().size(), m_view->model().shownCount());
}

void TimelineWindowTest::mouseMovesTheCursor()
{
    m_window->setAnswer(bachAnswer());
    const ChartLayout layout = m_view->chartLayout();
    const QPoint at(int(layout.xOf(1720.5)), int(layout.plotRect().center().y()));
    QTest::mouseMove(m_view, at);
    QTRY_COMPARE(m_view->cursorYear(), qint64(1720));
}

// A screen reader is told what the keys reach; the pointer sweeping over the years must not talk.
void TimelineWindowTest::spokenWhenTheKeysMove()
{
    QSignalSpy spoken(m_view, &TimelineView::spokenChanged);
    QVERIFY(m_view->spokenText().isEmpty());
    m_window->setAnswer(bachAnswer());
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(m_view->spokenText(), m_view->accessibleDescription());
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(spoken.count(), 2);
    QCOMPARE(m_view->spokenText(), m_view->accessibleDescription());
    QVERIFY(m_view->spokenArea().intersects(m_view->chartLayout().plotRect().toRect()));
    QTest::keyClick(m_view, Qt::Key_Right);
    QCOMPARE(spoken.count(), 3);
    QVERIFY2(m_view->spokenText().contains(u" in 1686"_s), qPrintable(m_view->spokenText()));
    QTest::keyClick(m_view, Qt::Key_Plus); // zooming moves nothing
    const ChartLayout layout = m_view->chartLayout();
    QTest::mouseMove(m_view, QPoint(int(layout.xOf(1720.5)), int(layout.plotRect().center().y())));
    QTRY_COMPARE(m_view->cursorYear(), qint64(1720));
    QCOMPARE(spoken.count(), 3);
}

// A tooltip renders text that looks like markup; a name from a hand-edited list must not be.
void TimelineWindowTest::hoverHintShowsNameAsTyped()
{
    WorkFolder folder;
    QVERIFY(folder.isValid());
    for (const ArtistCategory category : AllCategories)
        QVERIFY(writeAll(listFileName(category), {}));
    QVERIFY(writeAll(u"Musicians.txt"_s, "<img src=x><b>Bold</b>;1700;1750;\r\n"));
    m_window->setAnswer(ContemporariesQuery().yearAnswer(1720));
    const ChartLayout layout = m_view->chartLayout();
    const BarPlace *bar = layout.barOf(0);
    QVERIFY(bar);
    const QPoint at = bar->bar.center().toPoint();
    QHelpEvent help(QEvent::ToolTip, at, m_view->mapToGlobal(at));
    QApplication::sendEvent(m_view, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    QVERIFY2(shown.contains(u"&lt;img src=x&gt;&lt;b&gt;Bold&lt;/b&gt;"_s), qPrintable(shown));
    QVERIFY(!shown.contains(u"<b>"_s));
    QToolTip::hideText();
}

void TimelineWindowTest::legendSwitchesACategory()
{
    m_window->setAnswer(bachAnswer());
    const int before = m_view->model().shownCount();
    const int painters = m_view->model().count(ArtistCategory::Painters);
    QVERIFY(painters > 0);
    const LegendPlace entry = m_view->chartLayout().legend()[categoryIndex(ArtistCategory::Painters)];
    QTest::mouseClick(m_view, Qt::LeftButton, {}, entry.rect.center().toPoint());
    QVERIFY(!m_view->model().isEnabled(ArtistCategory::Painters));
    QCOMPARE(m_view->model().shownCount(), before - painters);
    // Off stays off for the next query, and the context menu's entry says so.
    m_window->setAnswer(bachAnswer());
    QVERIFY(!m_view->model().isEnabled(ArtistCategory::Painters));
    const QList<QAction *> actions = m_view->actions();
    const auto action
        = std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->text().startsWith(u"Painters"_s); });
    QVERIFY(action != actions.end());
    QVERIFY(!(*action)->isChecked());
    (*action)->trigger();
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
    TimelineWindow::setSaveFileChooser([&](QWidget *, const QString &) { return path; });
    const QSize shown = m_view->size();
    QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo(path).isFile());
    const auto *status = m_window->findChild<QLabel *>(u"timelineStatus"_s);
    QVERIFY(status->text().startsWith(u"Saved"_s));
    if (chartFormatOf(path) == ChartFormat::Png) {
        // Twice the window's scale, showing what the window shows.
        QCOMPARE(QImage(path).size(), shown * 2 * m_view->devicePixelRatio());
    } else {
        QVERIFY(QSvgRenderer(path).isValid());
    }
}

void TimelineWindowTest::exportCancelled()
{
    m_window->setAnswer(bachAnswer());
    bool asked = false;
    TimelineWindow::setSaveFileChooser([&](QWidget *, const QString &suggested) {
        asked = suggested.endsWith(u".png"_s);
        return QString();
    });
    m_window->exportPicture();
    QVERIFY(asked);
    QVERIFY(m_window->findChild<QLabel *>(u"timelineStatus"_s)->isHidden());
}

QTEST_MAIN(TimelineWindowTest)
#include "tst_timelinewindow.moc"
