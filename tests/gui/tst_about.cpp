// SPDX-License-Identifier: GPL-3.0-or-later
// The About window from the keyboard: every fact a Tab stop, every link one control.
#include "AboutForm.h"
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "VelmoraApplication.h"
#include "VelmoraBuildSettings.h"

#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Records the links handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_folder.emplace().isValid()); }
    void cleanup() { m_folder.reset(); }
    void aboutTabStops();
    void aboutLinksOpenFromKeyboard_data();
    void aboutLinksOpenFromKeyboard();

private:
    std::optional<WorkFolder> m_folder;
};

// Each fact a user may want is one Tab stop, and so is each link.
void TestAbout::aboutTabStops()
{
    TfAbout about;
    showActive(&about);
    const QStringList expected{"lblVersion", "lblLicence", "lblFolder", "btnOpenFolder", "lblBooksLink", "lblEmail",
                               "Close", "lblVersion"};
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        reached.append(button && button->objectName().isEmpty() ? button->text().remove(u'&')
                                                                : QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached, expected);
}

void TestAbout::aboutLinksOpenFromKeyboard_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QUrl>("opened");

    const QUrl books(QStringLiteral(VELMORA_BOOKSTORE_URL));
    const QUrl mail("mailto:" + QStringLiteral(VELMORA_AUTHOR_EMAIL));
    QTest::newRow("books, Enter") << "lblBooksLink" << int(Qt::Key_Return) << books;
    QTest::newRow("books, Space") << "lblBooksLink" << int(Qt::Key_Space) << books;
    QTest::newRow("mail, Enter") << "lblEmail" << int(Qt::Key_Enter) << mail;
}

void TestAbout::aboutLinksOpenFromKeyboard()
{
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QUrl, opened);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    const auto unset = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
    });
    TfAbout about;
    showActive(&about);
    auto *label = about.findChild<QLabel *>(link);
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key(key));
    QCOMPARE(recorder.opened, QList<QUrl>{opened});
    QVERIFY(about.isVisible()); // Enter opened the link, and did not close the dialog
    QTest::mouseClick(label, Qt::LeftButton, {}, label->contentsRect().topLeft() + QPoint(4, 4));
    QCOMPARE(recorder.opened, (QList<QUrl>{opened, opened}));
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestAbout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about.moc"
