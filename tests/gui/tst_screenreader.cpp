// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader meets it: each new answer told in one sentence, the undo
// note told too, a result list entered on its current line, the selectors named by category.
#include "AccessibilityRecorder.h"
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "GuiTestSupport.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void answerIsAnnouncedOnce_data();
    void answerIsAnnouncedOnce();
    void sameAnswerIsNotRepeated();
    void undoNoteIsAnnounced();
    void enteringListReadsCurrentLine_data();
    void enteringListReadsCurrentLine();
    void focusedListIsPlainlyVisible_data();
    void focusedListIsPlainlyVisible();
    void selectorIsNamedByCategory();
    void framesAreNamed();

private:
    void act(const QString &how);

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
    std::unique_ptr<TfContemporaries> m_window;
};

void TestScreenReader::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
    m_recorder.emplace();
    m_window = std::make_unique<TfContemporaries>();
    m_window->actions()->setConfirmation([](const QString &) { return true; });
    showActive(m_window.get());
}

void TestScreenReader::cleanup()
{
    m_window.reset();
    QVERIFY(m_recorder->messages.isEmpty());
    m_recorder.reset();
    m_folder.reset();
}

void TestScreenReader::act(const QString &how)
{
    auto *year = m_window->findChild<QLineEdit *>(QStringLiteral("edtYear"));
    if (how.startsWith(u"type ")) {
        ArtistSelector *selector = m_window->findChild<ArtistSelector *>(how.section(u' ', 1, 1));
        selector->setFocus(Qt::TabFocusReason);
        typeText(selector, how.section(u' ', 2));
    } else if (how.startsWith(u"Alt+S ")) {
        year->setFocus(Qt::TabFocusReason);
        typeText(year, how.section(u' ', 1));
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::AltModifier);
    } else if (how == u"Tab out of the empty year box") {
        year->setFocus(Qt::TabFocusReason);
        QTest::keyClick(year, Qt::Key_Tab);
    }
}

void TestScreenReader::answerIsAnnouncedOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("type-ahead picks an artist")
        << "type cmbxAuthors c"
        << QStringLiteral("Charles Dickens, 1812\u20131870: 10 contemporaries; Authors 2, Poets 2, Playwrights 1, "
                          "Musicians 1, Painters 1, Photographers 3");
    QTest::newRow("Alt+S") << "Alt+S 1820"
                           << "Year 1820: 7 artists alive; Authors 1, Poets 2, Painters 1, Photographers 3";
    QTest::newRow("the empty year box left") << "Tab out of the empty year box"
                                             << "Year 0: no artists";
    QTest::newRow("one artist alive") << "Alt+S 1471"
                                      << "Year 1471: 1 artist alive; Painters 1";
    QTest::newRow("one contemporary") << "type cmbxPainters a"
                                      << QStringLiteral("Albrecht D\u00fcrer, 1471\u20131528: no contemporaries");
}

void TestScreenReader::answerIsAnnouncedOnce()
{
    QFETCH(QString, how);
    QFETCH(QString, sentence);

    AccessibilityRecorder recorder;
    act(how);
    QTRY_COMPARE(recorder.announcements(), QStringList{sentence});
    // Told once: the window's clearing on the way is not an answer.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.announcements(), QStringList{sentence});
}

void TestScreenReader::sameAnswerIsNotRepeated()
{
    AccessibilityRecorder recorder;
    act(QStringLiteral("Alt+S 1820"));
    const QString year = QStringLiteral("Year 1820: 7 artists alive; Authors 1, Poets 2, Painters 1, Photographers 3");
    QTRY_COMPARE(recorder.announcements(), QStringList{year});
    // Leaving the year box runs the query again, with the same answer: the screen reader is left
    // to say where the focus went.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != m_window->findChild<QLineEdit *>(QStringLiteral("edtYear")));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.announcements(), QStringList{year});
    act(QStringLiteral("type cmbxPoets j"));
    QTRY_COMPARE(recorder.announcements().size(), 2);
}

void TestScreenReader::undoNoteIsAnnounced()
{
    ResultListView *musicians = m_window->resultList(ArtistCategory::Musicians);
    {
        AccessibilityRecorder query;
        act(QStringLiteral("Alt+S 1750"));
        musicians->setFocus(Qt::TabFocusReason); // leaving the year box runs the query once more
        QTRY_COMPARE(query.announcements().size(), 1);
    }
    musicians->setCurrentIndex(m_window->results(ArtistCategory::Musicians)->index(0));
    {
        AccessibilityRecorder removal;
        QTest::keyClick(musicians, Qt::Key_Delete);
        QTRY_COMPARE(removal.announcements(), QStringList{"Year 1750: 1 artist alive; Musicians 1"});
    }
    AccessibilityRecorder recorder;
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(recorder.announcements(),
                 QStringList{QStringLiteral("Undone: Remove Johann Sebastian Bach (1685\u20131750). Year 1750: 2 "
                                            "artists alive; Musicians 2")});
}

void TestScreenReader::enteringListReadsCurrentLine_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row"); // the current line, -1 for none
    QTest::addColumn<QString>("description");

    QTest::newRow("lines") << "lstbxPoets" << 0 << "";
    QTest::newRow("empty") << "lstbxPlaywrights" << -1 << "Empty";
}

void TestScreenReader::enteringListReadsCurrentLine()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, description);

    act(QStringLiteral("Alt+S 1820"));
    auto *view = m_window->findChild<ResultListView *>(list);
    AccessibilityRecorder recorder;
    view->setFocus(Qt::TabFocusReason);
    QCOMPARE(view->currentIndex().row(), row);
    QCOMPARE(view->currentIndex().isValid() && view->selectionModel()->isSelected(view->currentIndex()), row >= 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description), description);
    // The line is told once the list itself has been, so the reader lands on it, not on the list.
    const auto lineFocus = [&] {
        for (const AccessibilityRecorder::Event &event : recorder.events) {
            if (event.type == QAccessible::Focus && event.object == view && event.child >= 0)
                return event.child;
        }
        return -1;
    };
    if (row >= 0)
        QTRY_COMPARE(lineFocus(), row);
    QCoreApplication::processEvents();
    QCOMPARE(lineFocus(), row);
}

void TestScreenReader::focusedListIsPlainlyVisible_data()
{
    QTest::addColumn<QString>("year"); // the query before: lines in the Poets list, or none

    QTest::newRow("lines") << "1820";
    QTest::newRow("empty") << "1700";
}

void TestScreenReader::focusedListIsPlainlyVisible()
{
    QFETCH(QString, year);
    act(QStringLiteral("Alt+S ") + year);
    ResultListView *poets = m_window->resultList(ArtistCategory::Poets);
    const QColor highlight = poets->palette().color(QPalette::Active, QPalette::Highlight);
    const auto frameColour = [&] {
        // Where the frame runs: halfway down the left edge, past any line.
        const QPoint edge = poets->viewport()->mapTo(poets, QPoint(0, poets->viewport()->height() - 3));
        return poets->grab().toImage().pixelColor(edge);
    };
    poets->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(poets->hasFocus());
    QCOMPARE(frameColour(), highlight);
    m_window->resultList(ArtistCategory::Authors)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!poets->hasFocus());
    QVERIFY(frameColour() != highlight);
}

void TestScreenReader::selectorIsNamedByCategory()
{
    act(QStringLiteral("type cmbxMusicians g"));
    QAccessibleInterface *musicians
        = QAccessible::queryAccessibleInterface(m_window->selector(ArtistCategory::Musicians));
    QCOMPARE(musicians->role(), QAccessible::ComboBox);
    QCOMPARE(musicians->text(QAccessible::Name), QStringLiteral("Musicians"));
    QCOMPARE(musicians->text(QAccessible::Value), QStringLiteral("georg Friedrich H\u00e4ndel"));
    // Its parts are still there: the list to drop down, and the text.
    QCOMPARE(musicians->childCount(), 2);
    QCOMPARE(musicians->child(1)->role(), QAccessible::EditableText);
    QCOMPARE(musicians->indexOfChild(musicians->child(0)), 0);
}

void TestScreenReader::framesAreNamed()
{
    QStringList unnamed;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child)
                continue;
            if (child->role() == QAccessible::Border && child->text(QAccessible::Name).isEmpty())
                unnamed.append(child->object() ? child->object()->objectName() : QStringLiteral("?"));
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(m_window.get()));
    QCOMPARE(unnamed, QStringList());
    QCOMPARE(m_window->findChild<QFrame *>(QStringLiteral("Bevel1"))->accessibleName(), QStringLiteral("Year query"));
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestScreenReader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreader.moc"
