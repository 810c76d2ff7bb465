// SPDX-License-Identifier: GPL-3.0-or-later
// The selector's type-ahead and change rule, driven by key presses as a user would.
#include "ArtistSelector.h"
#include "GuiTestSupport.h"
#include "NameList.h"

#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

// Bytes as a hand-edited file holds them: Dürer in Windows-1252, Dvořák in UTF-8.
NameList entries()
{
    return NameList::fromNames({"Bach", "Beethoven", "brahms", "Byrd", "Dvo\xc5\x99\xc3\xa1k", "D\xfcrer", "Zelenka"});
}

struct Typing
{
    ArtistSelector selector;
    int changes = 0;
    QList<int> reportedIndexes;

    Typing()
    {
        selector.setNames(entries());
        QObject::connect(&selector, &ArtistSelector::userChanged, &selector, [this] {
            ++changes;
            reportedIndexes.append(selector.currentIndex());
        });
        selector.show();
        selector.activateWindow();
        selector.setFocus();
    }

    void type(const QStringList &keys)
    {
        static const QHash<QString, Qt::Key> named = {
            {QStringLiteral("<BS>"), Qt::Key_Backspace}, {QStringLiteral("<Del>"), Qt::Key_Delete},
            {QStringLiteral("<Up>"), Qt::Key_Up},        {QStringLiteral("<Down>"), Qt::Key_Down},
            {QStringLiteral("<PgUp>"), Qt::Key_PageUp},  {QStringLiteral("<PgDn>"), Qt::Key_PageDown},
            {QStringLiteral("<Home>"), Qt::Key_Home},    {QStringLiteral("<End>"), Qt::Key_End},
            {QStringLiteral("<Enter>"), Qt::Key_Return},
        };
        for (const QString &key : keys) {
            if (named.contains(key))
                QTest::keyClick(&selector, named.value(key));
            else if (key == u"<Ctrl+V>")
                QTest::keyClick(&selector, Qt::Key_V, Qt::ControlModifier);
            else
                typeText(&selector, key);
        }
    }
};

} // namespace

class TestSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typing_data();
    void typing();
    void pasteReportsNoSelection();
    void wheelTurnsOnlyWithFocus();
    void pickFromListReports();
    void changesFromCodeAreSilent();
    void selectNameTakesTheBytesAsLoaded_data();
    void selectNameTakesTheBytesAsLoaded();
    void largeListStaysQuick();
};

void TestSelector::typing_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QList<int>>("reports"); // the selected index at each reported change

    using L = QList<int>;
    QTest::newRow("first letter") << QStringList{"b"} << 0 << "bach"
                                  << "ach" << L{0};
    QTest::newRow("user's case kept") << QStringList{"B", "E"} << 1 << "BEethoven"
                                      << "ethoven" << L{0, 1};
    QTest::newRow("same entry not reported again") << QStringList{"b", "a", "c"} << 0 << "bach"
                                                   << "h" << L{0};
    QTest::newRow("lower-case entry") << QStringList{"b", "r"} << 2 << "brahms"
                                      << "ahms" << L{0, 2};
    QTest::newRow("no match inserts, reports none") << QStringList{"b", "x"} << -1 << "bx"
                                                    << "" << L{0, -1};
    QTest::newRow("no match at all") << QStringList{"q"} << -1 << "q"
                                     << "" << L{-1};
    QTest::newRow("typing on after no match") << QStringList{"q", "u"} << -1 << "qu"
                                              << "" << L{-1, -1};
    QTest::newRow("backspace") << QStringList{"b", "<BS>"} << -1 << "b"
                               << "" << L{0, -1};
    QTest::newRow("delete") << QStringList{"b", "<Del>"} << -1 << "b"
                            << "" << L{0, -1};
    QTest::newRow("retyping after backspace") << QStringList{"b", "<BS>", "y"} << 3 << "byrd"
                                              << "rd" << L{0, -1, 3};
    QTest::newRow("utf-8 entry") << QStringList{"d", "v", "o", QStringLiteral("\u0159")} << 4
                                 << QStringLiteral("dvo\u0159\u00e1k") << QStringLiteral("\u00e1k") << L{4};
    QTest::newRow("windows-1252 entry, accent typed in other case")
        << QStringList{"d", QStringLiteral("\u00dc")} << 5 << QStringLiteral("d\u00dcrer") << "rer" << L{4, 5};
    QTest::newRow("enter does nothing") << QStringList{"b", "<Enter>"} << 0 << "bach"
                                        << "ach" << L{0};
    QTest::newRow("down from nothing") << QStringList{"<Down>"} << 0 << "Bach"
                                       << "Bach" << L{0};
    QTest::newRow("down twice") << QStringList{"<Down>", "<Down>"} << 1 << "Beethoven"
                                << "Beethoven" << L{0, 1};
    QTest::newRow("up at the top stays") << QStringList{"<Down>", "<Up>"} << 0 << "Bach"
                                         << "Bach" << L{0};
    QTest::newRow("end") << QStringList{"<End>"} << 6 << "Zelenka"
                         << "Zelenka" << L{6};
    QTest::newRow("home after end") << QStringList{"<End>", "<Home>"} << 0 << "Bach"
                                    << "Bach" << L{6, 0};
    QTest::newRow("page down") << QStringList{"<Down>", "<PgDn>"} << 6 << "Zelenka"
                               << "Zelenka" << L{0, 6};
    QTest::newRow("page up") << QStringList{"<End>", "<PgUp>"} << 0 << "Bach"
                             << "Bach" << L{6, 0};
    QTest::newRow("arrow after typing") << QStringList{"b", "<Down>"} << 1 << "Beethoven"
                                        << "Beethoven" << L{0, 1};
}

void TestSelector::typing()
{
    QFETCH(QStringList, keys);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, highlighted);
    QFETCH(QList<int>, reports);

    Typing typing;
    typing.type(keys);
    QCOMPARE(typing.selector.currentIndex(), index);
    QCOMPARE(typing.selector.lineEdit()->text(), text);
    QCOMPARE(typing.selector.lineEdit()->selectedText(), highlighted);
    QCOMPARE(typing.reportedIndexes, reports);
}

void TestSelector::pasteReportsNoSelection()
{
    Typing typing;
    typing.type({"<Down>"});
    QGuiApplication::clipboard()->setText(QStringLiteral("Bach"));
    typing.type({"<Ctrl+V>"});
    QCOMPARE(typing.selector.lineEdit()->text(), QStringLiteral("Bach"));
    QCOMPARE(typing.reportedIndexes, (QList<int>{0, -1}));
}

void TestSelector::wheelTurnsOnlyWithFocus()
{
    Typing typing;
    QApplication::setActiveWindow(&typing.selector);
    QVERIFY(QTest::qWaitForWindowActive(&typing.selector));
    typing.selector.setFocus();
    QVERIFY(typing.selector.hasFocus());
    const QPoint centre = typing.selector.rect().center();
    auto turn = [&](int delta) {
        QWheelEvent wheel(centre, typing.selector.mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&typing.selector, &wheel);
    };
    turn(-120);
    turn(-120);
    turn(120);
    QCOMPARE(typing.reportedIndexes, (QList<int>{0, 1, 0}));
    QCOMPARE(typing.selector.currentText(), QStringLiteral("Bach"));

    typing.selector.clearFocus();
    turn(-120);
    QCOMPARE(typing.selector.currentIndex(), 0);
    QCOMPARE(typing.changes, 3);
}

void TestSelector::pickFromListReports()
{
    Typing typing;
    typing.selector.showPopup();
    QAbstractItemView *list = typing.selector.view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(3, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(typing.selector.currentIndex(), 3);
    QCOMPARE(typing.selector.currentText(), QStringLiteral("Byrd"));
    QCOMPARE(typing.reportedIndexes, QList<int>{3});
    QCOMPARE(typing.selector.selectedNameBytes(), QByteArrayView("Byrd"));
}

void TestSelector::changesFromCodeAreSilent()
{
    Typing typing;
    typing.selector.setCurrentIndex(2);
    typing.selector.clearSelection();
    QCOMPARE(typing.selector.currentIndex(), -1);
    QVERIFY(typing.selector.currentText().isEmpty());

    typing.type({"z"});
    typing.selector.setNames(entries()); // a reload keeps the edit text and selects nothing
    QCOMPARE(typing.selector.currentIndex(), -1);
    QCOMPARE(typing.selector.currentText(), QStringLiteral("zelenka"));
    QCOMPARE(typing.changes, 1);
}

void TestSelector::selectNameTakesTheBytesAsLoaded_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("row"); // -1: no entry has it

    QTest::newRow("a name") << QByteArray("Byrd") << 3;
    QTest::newRow("Windows-1252 bytes") << QByteArray("D\xfcrer") << 5;
    QTest::newRow("the same name in UTF-8 is another") << QByteArray("D\xc3\xbcrer") << -1;
    QTest::newRow("letter case counts") << QByteArray("byrd") << -1;
    QTest::newRow("a beginning is no name") << QByteArray("Bee") << -1;
    QTest::newRow("the first of two") << QByteArray("Bach") << 0;
}

void TestSelector::selectNameTakesTheBytesAsLoaded()
{
    QFETCH(QByteArray, name);
    QFETCH(int, row);
    Typing typing;
    QByteArrayList names;
    for (int each = 0; each < typing.selector.count(); ++each)
        names.append(typing.selector.nameBytes(each).toByteArray());
    names.append("Bach");
    typing.selector.setNames(NameList::fromNames(names));
    typing.selector.selectName("Zelenka");
    QCOMPARE(typing.selector.currentIndex(), 6);

    QCOMPARE(typing.selector.selectName(name), row >= 0);
    QCOMPARE(typing.selector.currentIndex(), row >= 0 ? row : 6); // none found: the selection stays
    QCOMPARE(typing.selector.selectedNameBytes(), row >= 0 ? QByteArrayView(name) : QByteArrayView("Zelenka"));
    QCOMPARE(typing.selector.currentText(), typing.selector.itemText(typing.selector.currentIndex()));
    QCOMPARE(typing.changes, 0); // changes from code
}

void TestSelector::largeListStaysQuick()
{
    // A character that matches none of 100,000 entries must still be answered: the search
    // compares bytes, so this finishes far within the test's time even under sanitizers.
    QByteArrayList names;
    for (int i = 0; i < 100'000; ++i)
        names.append("Name " + QByteArray::number(i));
    Typing typing;
    typing.selector.setNames(NameList::fromNames(names));
    typing.type({"N", "a", "m", "e", " ", "9", "9", "9", "9", "9"});
    QCOMPARE(typing.selector.currentIndex(), 99'999);
    typing.type({"x"});
    QCOMPARE(typing.selector.currentIndex(), -1);
}

QTEST_MAIN(TestSelector)
#include "tst_selector.moc"
