// SPDX-License-Identifier: GPL-3.0-or-later
// After a removal, an edit and their undo and redo the window shows the same query again, with
// the lists as they are now, and the keyboard stays where it was.
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "GuiTestSupport.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

const QString Musicians = QStringLiteral("Musicians.txt");
const QByteArray MusiciansText = "Johann Sebastian Bach;1685;1750;\r\n"
                                 "Georg Friedrich H\xc3\xa4ndel;1685;1759;\r\n"
                                 "Carl Philipp Emanuel Bach;1714;1788;\r\n"
                                 "Anton\xc3\xadn Dvo\xc5\x99\xc3\xa1k;1841;1904;\r\n";
const QString Bach = QStringLiteral("Johann Sebastian Bach 1685-1750");
const QString Handel = QStringLiteral("Georg Friedrich H\u00e4ndel 1685-1759");
const QString Carl = QStringLiteral("Carl Philipp Emanuel Bach 1714-1788");

} // namespace

class TestRequery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void removalShowsTheQueryAgain_data();
    void removalShowsTheQueryAgain();
    void removedArtistComesBackWithUndo();
    void editedArtistStaysChosen();

private:
    void ask(const QString &query);
    QStringList musicians() const;
    ResultListView *focusLine(const QString &text);
    void pressOnLine(const QString &text, Qt::Key key);

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
    std::unique_ptr<TfContemporaries> m_window;
};

void TestRequery::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(writeAll(Musicians, MusiciansText));
    m_recorder.emplace();
    m_window = std::make_unique<TfContemporaries>();
    m_window->actions()->setConfirmation([](const QString &) { return true; });
    showActive(m_window.get());
}

void TestRequery::cleanup()
{
    m_window.reset();
    QVERIFY(m_recorder->messages.isEmpty());
    m_recorder.reset();
    m_folder.reset();
}

// "1750" asks for a year, "g" types into the Musicians selector.
void TestRequery::ask(const QString &query)
{
    QApplication::setActiveWindow(m_window.get());
    if (query.front().isDigit()) {
        m_window->findChild<QLineEdit *>(QStringLiteral("edtYear"))->setText(query);
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnCheckYear")), Qt::LeftButton);
    } else {
        ArtistSelector *selector = m_window->selector(ArtistCategory::Musicians);
        selector->setFocus(Qt::TabFocusReason);
        typeText(selector, query);
    }
}

QStringList TestRequery::musicians() const
{
    QStringList lines;
    const ResultListModel *model = m_window->results(ArtistCategory::Musicians);
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->line(row).text());
    return lines;
}

ResultListView *TestRequery::focusLine(const QString &text)
{
    ResultListView *list = m_window->resultList(ArtistCategory::Musicians);
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentIndex(m_window->results(ArtistCategory::Musicians)->index(int(musicians().indexOf(text))));
    return list;
}

void TestRequery::pressOnLine(const QString &text, Qt::Key key)
{
    QTest::keyClick(focusLine(text), key);
}

void TestRequery::removalShowsTheQueryAgain_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("lines"); // the Musicians results after
    QTest::addColumn<QString>("current"); // the focused list's line after

    QTest::newRow("a year") << "1750" << Handel << QStringList{Bach, Carl} << Carl;
    QTest::newRow("an artist's contemporaries") << "g" << Carl << QStringList{Bach, Handel} << Handel;
    QTest::newRow("the last line") << "1750" << Carl << QStringList{Bach, Handel} << Handel;
}

void TestRequery::removalShowsTheQueryAgain()
{
    QFETCH(QString, query);
    QFETCH(QString, removed);
    QFETCH(QStringList, lines);
    QFETCH(QString, current);

    ask(query);
    const QString year = m_window->yearText();
    const QString chosen = m_window->selector(ArtistCategory::Musicians)->currentIndex() < 0
        ? QString()
        : m_window->selector(ArtistCategory::Musicians)
              ->itemText(m_window->selector(ArtistCategory::Musicians)->currentIndex());
    const QueryKind kind = m_window->answer().kind;
    // Only the list written is read again: each selector reloaded is a burst of events for a
    // screen reader, and in a flood of them it drops the announcement of the answer.
    QSignalSpy reloaded(m_window->selector(ArtistCategory::Poets)->model(), &QAbstractItemModel::modelReset);
    pressOnLine(removed, Qt::Key_Delete);
    QCOMPARE(reloaded.size(), 0);
    QVERIFY(!readAll(Musicians).contains(removed.section(u' ', 0, 1).toUtf8()));
    QCOMPARE(m_window->yearText(), year);
    const ArtistSelector *selector = m_window->selector(ArtistCategory::Musicians);
    QCOMPARE(selector->currentIndex() < 0 ? QString() : selector->itemText(selector->currentIndex()), chosen);
    QCOMPARE(m_window->answer().kind, kind); // the timeline too shows the query, not "No query yet"
    QCOMPARE(musicians(), lines);
    // The keyboard stays in the list, on the line that took the removed line's place.
    ResultListView *list = m_window->resultList(ArtistCategory::Musicians);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentIndex().data().toString(), current);
}

void TestRequery::removedArtistComesBackWithUndo()
{
    ask(QStringLiteral("g"));
    pressOnLine(Handel, Qt::Key_Delete);
    // No selector holds the artist any more: the window is empty.
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentIndex(), -1);
    QCOMPARE(m_window->answer().kind, QueryKind::None);
    QVERIFY(musicians().isEmpty());

    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readAll(Musicians), MusiciansText);
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(),
             QStringLiteral("Georg Friedrich H\u00e4ndel"));
    QCOMPARE(musicians(), (QStringList{Bach, Handel, Carl}));
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_window->answer().kind, QueryKind::None);
}

void TestRequery::editedArtistStaysChosen()
{
    ask(QStringLiteral("g"));
    bool opened = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *form = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll.stop();
            opened = true;
            form->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("George Frideric Handel"));
            form->accept();
        }
    });
    poll.start(10);
    pressOnLine(Handel, Qt::Key_F2);
    QVERIFY(opened);
    const QString renamed = QStringLiteral("George Frideric Handel 1685-1759");
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(), QStringLiteral("George Frideric Handel"));
    QCOMPARE(musicians(), (QStringList{Bach, renamed, Carl}));
    QCOMPARE(m_window->resultList(ArtistCategory::Musicians)->currentIndex().data().toString(), renamed);

    QApplication::setActiveWindow(m_window.get()); // offscreen, a closed dialog gives it no activation
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(),
             QStringLiteral("Georg Friedrich H\u00e4ndel"));
    QCOMPARE(musicians(), (QStringList{Bach, Handel, Carl}));
    QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_window->selector(ArtistCategory::Musicians)->currentText(), QStringLiteral("George Frideric Handel"));
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestRequery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_requery.moc"
