// SPDX-License-Identifier: GPL-3.0-or-later
// The add-artist dialog and the books-link window, driven as a user would.
#include "AddArtistForm.h"
#include "ArtistSelector.h"
#include "GuiTestSupport.h"
#include "ListFile.h"
#include "MessageBox.h"
#include "ResultListModel.h"
#include "TestSupport.h"
#include "VelmoraApplication.h"
#include "VelmoraBookLinksForm.h"
#include "VelmoraBuildSettings.h"
#include "VelmoraConst.h"
#include "VelmoraMainForm.h"
#include "YearKeyFilter.h"

#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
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

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void insertChecks_data();
    void insertChecks();
    void duplicateReportedAndNotAdded();
    void clearKeepsType();
    void yearBoxesFilterKeys();
    void isYearKey_data();
    void isYearKey();
    void typeSelectorCompletes_data();
    void typeSelectorCompletes();
    void fileErrorGoesToTopLevelReport();
    void insertedNameReachesMainWindow();
    void booksLinkHandsLinksToDesktop();
    void escapeClosesAddDialog_data();
    void escapeClosesAddDialog();
    void firstTabReportsNoCaretMove();

private:
    struct Form
    {
        TfAddPerson dialog;
        ArtistSelector *type = dialog.findChild<ArtistSelector *>("cmbxType");
        QLineEdit *name = dialog.findChild<QLineEdit *>("edtName");
        QLineEdit *birth = dialog.findChild<QLineEdit *>("edtBirthYear");
        QLineEdit *death = dialog.findChild<QLineEdit *>("edtDeathYear");
        QPushButton *insert = dialog.findChild<QPushButton *>("btnAddRecord");
        QPushButton *clear = dialog.findChild<QPushButton *>("btnClearNameAndYears");
    };

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
};

void TestDialogs::init()
{
    QVERIFY(m_folder.emplace().isValid());
    m_recorder.emplace();
}

void TestDialogs::cleanup()
{
    m_recorder.reset();
    m_folder.reset();
}

void TestDialogs::insertChecks_data()
{
    QTest::addColumn<QString>("type"); // typed into the type selector
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("poets"); // Poets.txt afterwards

    const QString missing = "You must enter a name, a birth year, and a death year.";
    const QString separator = "A name cannot contain a semicolon or a line break.";
    const QByteArray none = "<missing>";
    QTest::newRow("no type") << ""
                             << ""
                             << ""
                             << ""
                             << "Unexpected case selector in btnAddRecordClick()" << none;
    QTest::newRow("type matching nothing") << "x"
                                           << "Keats"
                                           << "1795"
                                           << "1821"
                                           << "Unexpected case selector in btnAddRecordClick()" << none;
    QTest::newRow("empty name") << "po"
                                << ""
                                << "1795"
                                << "1821" << missing << none;
    QTest::newRow("blank name") << "po"
                                << " \t "
                                << "1795"
                                << "1821" << missing << none;
    QTest::newRow("empty birth") << "po"
                                 << "Keats"
                                 << ""
                                 << "1821" << missing << none;
    QTest::newRow("blank death") << "po"
                                 << "Keats"
                                 << "1795"
                                 << "  " << missing << none;
    QTest::newRow("inserted, name trimmed")
        << "po"
        << "  John Keats\t "
        << "1795"
        << "1821"
        << "Record for John Keats successfully inserted" << QByteArray("John Keats;1795;1821;\r\n");
    QTest::newRow("leading zero dropped")
        << "po"
        << "Virgil"
        << "-070"
        << "-019"
        << "Record for Virgil successfully inserted" << QByteArray("Virgil;-70;-19;\r\n");
    QTest::newRow("hexadecimal accepted") << "po"
                                          << "Hex"
                                          << "$79E"
                                          << "2000"
                                          << "Record for Hex successfully inserted" << QByteArray("Hex;1950;2000;\r\n");
    QTest::newRow("death before birth kept")
        << "po"
        << "Odd"
        << "1900"
        << "1800"
        << "Record for Odd successfully inserted" << QByteArray("Odd;1900;1800;\r\n");
    QTest::newRow("accented name stored as UTF-8")
        << "po" << QStringLiteral("Ana\u00efs") << "1903"
        << "1977" << QStringLiteral("Record for Ana\u00efs successfully inserted")
        << QByteArray("Ana\xc3\xafs;1903;1977;\r\n");
    QTest::newRow("semicolon in name") << "po"
                                       << "Keats;1;2;"
                                       << "1795"
                                       << "1821" << separator << none;
    QTest::newRow("line break in name") << "po"
                                        << "John\nKeats"
                                        << "1795"
                                        << "1821" << separator << none;
    // The refusal names what it found (it said "semicolon or line break" for a tab).
    QTest::newRow("tab in name") << "po"
                                 << "John\tKeats"
                                 << "1795"
                                 << "1821" << QStringLiteral("A name cannot contain a tab.") << none;
    QTest::newRow("birth not a number") << "po"
                                        << "Keats"
                                        << "c.1795"
                                        << "1821"
                                        << "The Year of Birth must be a whole number, such as 1685 or -800." << none;
    QTest::newRow("death with trailing blank")
        << "po"
        << "Keats"
        << "1795"
        << "1821 "
        << "The Year of Death must be a whole number, such as 1750 or -740." << none;
}

void TestDialogs::insertChecks()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, message);
    QFETCH(QByteArray, poets);

    Form form;
    typeText(form.type, type);
    // Pasted, as the year boxes' filter would stop most of these texts when typed.
    form.name->setText(name);
    form.birth->setText(birth);
    form.death->setText(death);
    QTest::mouseClick(form.insert, Qt::LeftButton);

    QCOMPARE(m_recorder->messages.size(), 1);
    const bool warning = message.startsWith("Unexpected");
    QCOMPARE(m_recorder->messages[0].kind, warning ? MessageBox::Kind::Warning : MessageBox::Kind::Information);
    QCOMPARE(m_recorder->messages[0].caption, warning ? QStringLiteral("Warning") : QStringLiteral("Information"));
    QCOMPARE(m_recorder->messages[0].text, message);
    QCOMPARE(readAll("Poets.txt"), poets);
    // The dialog keeps its contents for the next record.
    QCOMPARE(form.name->text(), name);
    QCOMPARE(form.birth->text(), birth);
}

void TestDialogs::duplicateReportedAndNotAdded()
{
    QFile file("Musicians.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Johann Sebastian Bach;1685;1750;\n");
    file.close();

    Form form;
    typeText(form.type, "m");
    form.name->setText("JOHANN SEBASTIAN BACH");
    form.birth->setText("1685");
    form.death->setText("1750");
    QTest::mouseClick(form.insert, Qt::LeftButton);
    QTest::mouseClick(form.insert, Qt::LeftButton);

    QCOMPARE(m_recorder->messages.size(), 2);
    QCOMPARE(m_recorder->messages[1].text, QStringLiteral("Record for JOHANN SEBASTIAN BACH successfully inserted"));
    QCOMPARE(readAll("Musicians.txt"), QByteArray("Johann Sebastian Bach;1685;1750;\r\n"));
}

void TestDialogs::clearKeepsType()
{
    Form form;
    form.dialog.show();
    QApplication::setActiveWindow(&form.dialog);
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    QCOMPARE(QApplication::focusWidget(), form.type);
    typeText(form.type, "ph");
    form.name->setText("Nadar");
    form.birth->setText("1820");
    form.death->setText("1910");
    QTest::keyClick(&form.dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(form.name->text().isEmpty());
    QVERIFY(form.birth->text().isEmpty() && form.death->text().isEmpty());
    QCOMPARE(form.type->currentText(), QStringLiteral("photographer"));
    QCOMPARE(form.type->currentIndex(), 5);
    QCOMPARE(QApplication::focusWidget(), form.name);
}

void TestDialogs::yearBoxesFilterKeys()
{
    Form form;
    for (QLineEdit *box : {form.birth, form.death}) {
        typeText(box, "1a-8 5x0");
        QCOMPARE(box->text(), QStringLiteral("1850"));
        typeText(box, "12345"); // no length limit here
        QCOMPARE(box->text(), QStringLiteral("185012345"));
    }
}

void TestDialogs::isYearKey_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("passes");

    QTest::newRow("0") << QChar(u'0') << true;
    QTest::newRow("9") << QChar(u'9') << true;
    QTest::newRow("backspace") << QChar(8) << true;
    QTest::newRow("minus") << QChar(u'-') << false;
    QTest::newRow("letter") << QChar(u'a') << false;
    QTest::newRow("blank") << QChar(u' ') << false;
    QTest::newRow("enter") << QChar(13) << false;
    QTest::newRow("escape") << QChar(27) << false;
    QTest::newRow("ctrl+v") << QChar(22) << false;
    QTest::newRow("arabic-indic digit") << QChar(0x0663) << false;
}

void TestDialogs::isYearKey()
{
    QFETCH(QChar, key);
    QFETCH(bool, passes);
    QCOMPARE(IsYearKey(key), passes);
}

void TestDialogs::typeSelectorCompletes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");

    QTest::newRow("p") << "p" << 1;
    QTest::newRow("pa") << "pa" << 4;
    QTest::newRow("ph") << "ph" << 5;
    QTest::newRow("pl") << "pl" << 2;
    QTest::newRow("a") << "a" << 0;
    QTest::newRow("M") << "M" << 3;
    QTest::newRow("q") << "q" << -1;
}

void TestDialogs::typeSelectorCompletes()
{
    QFETCH(QString, typed);
    QFETCH(int, index);
    Form form;
    QCOMPARE(form.type->count(), 6);
    QCOMPARE(form.type->itemText(0), QStringLiteral("Author"));
    typeText(form.type, typed);
    QCOMPARE(form.type->currentIndex(), index);
}

void TestDialogs::fileErrorGoesToTopLevelReport()
{
    QFile file("Poets.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Lord Byron;1788;1824;\r\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));

    Form form;
    form.dialog.show();
    typeText(form.type, "po");
    form.name->setText("John Keats");
    form.birth->setText("1795");
    form.death->setText("1821");
    QTest::mouseClick(form.insert, Qt::LeftButton);

    QCOMPARE(m_recorder->messages.size(), 1); // the error, and no success message
    QCOMPARE(m_recorder->messages[0].kind, MessageBox::Kind::Stop);
    QCOMPARE(m_recorder->messages[0].text,
             QStringLiteral("Cannot create file \"%1\". Permission denied.")
                 .arg(QDir::current().absoluteFilePath("Poets.txt")));
    QCOMPARE(readAll("Poets.txt"), QByteArray("Lord Byron;1788;1824;\r\n"));
    QVERIFY(form.dialog.isVisible());
}

void TestDialogs::insertedNameReachesMainWindow()
{
    QFile file("Poets.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("John Keats;1795;1821;\r\nLord Byron;1788;1824;\r\n");
    file.close();

    TfContemporaries window;
    window.show();
    auto *year = window.findChild<QLineEdit *>("edtYear");
    year->setText("1800");
    QTest::mouseClick(window.findChild<QPushButton *>("btnCheckYear"), Qt::LeftButton);
    QCOMPARE(window.results(ArtistCategory::Poets)->rowCount(), 2);

    bool dialogSeen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<TfAddPerson *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialogSeen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add an Artist"));
        typeText(dialog->findChild<ArtistSelector *>("cmbxType"), "po");
        dialog->findChild<QLineEdit *>("edtName")->setText("Percy Bysshe Shelley");
        dialog->findChild<QLineEdit *>("edtBirthYear")->setText("1792");
        dialog->findChild<QLineEdit *>("edtDeathYear")->setText("1822");
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnAddRecord"), Qt::LeftButton);
        dialog->close();
    });
    QTest::mouseClick(window.findChild<QPushButton *>("btnAddPerson"), Qt::LeftButton);
    QVERIFY(dialogSeen);
    QCOMPARE(m_recorder->messages.size(), 1);
    QCOMPARE(m_recorder->messages[0].text, QStringLiteral("Record for Percy Bysshe Shelley successfully inserted"));

    // Reloaded at its sorted place, and the window idle again.
    ArtistSelector *poets = window.selector(ArtistCategory::Poets);
    QCOMPARE(poets->count(), 3);
    QCOMPARE(poets->itemText(2), QStringLiteral("Percy Bysshe Shelley"));
    QVERIFY(year->text().isEmpty());
    QCOMPARE(window.results(ArtistCategory::Poets)->rowCount(), 0);

    poets->setFocus();
    typeText(poets, "pe");
    QCOMPARE(window.results(ArtistCategory::Poets)->rowCount(), 3);
}

void TestDialogs::booksLinkHandsLinksToDesktop()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    const auto unset = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
    });

    TfBooksLink window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Brain Candy for Sale"));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    auto *books = window.findChild<QLabel *>("lblBooksLink");
    auto *mail = window.findChild<QLabel *>("lblEmail");
    QCOMPARE(books->text(), QStringLiteral(VELMORA_BOOKSTORE_URL));
    QCOMPARE(mail->text(), QStringLiteral("The Programmer Formerly Known as Jovrek Orvan"));
    for (const QWidget *child : window.findChildren<QWidget *>())
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(books, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(window.findChild<QLabel *>("Label1"), Qt::LeftButton);
    QCOMPARE(recorder.opened,
             (QList<QUrl>{QUrl(QStringLiteral(VELMORA_BOOKSTORE_URL)),
                          QUrl("mailto:" + QStringLiteral(VELMORA_AUTHOR_EMAIL))}));
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape); // Esc closes it as its close box does
    QVERIFY(!window.isVisible());
}

void TestDialogs::escapeClosesAddDialog_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the keyboard focus

    QTest::newRow("type selector") << QStringLiteral("cmbxType");
    QTest::newRow("name box") << QStringLiteral("edtName");
    QTest::newRow("year box, which discards the key") << QStringLiteral("edtBirthYear");
}

void TestDialogs::escapeClosesAddDialog()
{
    QFETCH(QString, focus);
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
    TfContemporaries window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool closed = false;
    // The dialog runs its own event loop: the steps are queued before it opens.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<TfAddPerson *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QWidget *control = dialog->findChild<QWidget *>(focus);
        control->setFocus();
        InsertRecord(ArtistCategory::Poets, "Alexander Pope", 1688, 1744);
        QTest::keyClick(control, Qt::Key_Escape);
        closed = !dialog->isVisible();
        if (!closed)
            dialog->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton *>("btnAddPerson"), Qt::LeftButton);
    QVERIFY(closed);
    // Closed the way its close box closes it: the main window reloaded its lists.
    QCOMPARE(window.selector(ArtistCategory::Poets)->itemText(0), QStringLiteral("Alexander Pope"));
}

// A box that reports a caret move as Tab first reaches it, just before the focus, is not announced
// by a screen reader (which takes the focus for one it has already presented). The signal and the
// accessibility event come from the same place.
void TestDialogs::firstTabReportsNoCaretMove()
{
    Form form;
    showActive(&form.dialog);
    QCOMPARE(QApplication::focusWidget(), form.type);
    for (QLineEdit *box : {form.name, form.birth, form.death}) {
        QSignalSpy caret(box, &QLineEdit::cursorPositionChanged);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(caret.count(), 0);
    }
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs.moc"
