// SPDX-License-Identifier: GPL-3.0-or-later
// A record's details in the window: the Details part of the add and the edit dialogs, what it
// writes into the list line and what it refuses, a result line's hint in words, and Open Link.
#include "AccessibilityRecorder.h"
#include "AddArtistForm.h"
#include "ArtistSelector.h"
#include "DetailsHint.h"
#include "DetailsPart.h"
#include "EditArtistForm.h"
#include "GuiTestSupport.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "Translations.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolTip>

using namespace Qt::StringLiterals;

namespace {

// What a test types into a dialog's boxes, by object name; a precision box by its entry's index.
using Typed = QList<std::pair<QString, QString>>;

// Fills the boxes in the order given, finding each by object name. setText() replaces what a box
// held and emits no textEdited signal, so a completer does not open as it would for typed keys. An
// unknown name fails the test, but QFAIL returns from this helper alone, so the caller goes on.
void typeInto(QWidget *dialog, const Typed &typed)
{
    for (const auto &[name, text] : typed) {
        // A name with the prefix cmbx is a precision box, and its text is an index: "3" picks the
        // fourth entry, and text that is no number gives index 0. cmbxType is kept out because the
        // tests choose the list by typing into it with typeText().
        if (auto *box = dialog->findChild<QComboBox *>(name); box && name.startsWith(u"cmbx") && name != u"cmbxType")
            box->setCurrentIndex(text.toInt());
        else if (auto *edit = dialog->findChild<QLineEdit *>(name))
            edit->setText(text);
        else
            QFAIL(qPrintable(u"no box "_s + name));
    }
}

// Whether the edit dialog, opened on Dvořák's line, took the details typed.
bool editAccepts(const Typed &details)
{
    // No typed detail needs to name the artist: boxes missing from the list keep what this line
    // put there. Entries for the name or the years replace Dvořák's, as the rows of refusals() do.
    EditArtistForm dialog(ArtistCategory::Musicians, "Antonín Dvořák;1841;1904;");
    showActive(&dialog);
    dialog.findChild<DetailsToggle *>(u"btnDetails"_s)->click();
    typeInto(&dialog, details);
    dialog.accept();
    // accept() is called directly, without exec(). A dialog's result starts as Rejected, so
    // Accepted here means that accept() ran through to the end. The function returns bool, so it
    // cannot hold QVERIFY, which expands to a plain return; the callers do the checking.
    return dialog.result() == QDialog::Accepted;
}

// Adds a Musician with the record's boxes and the details typed, then gives Dvořák's line the
// same details in the edit dialog, which must refuse them.
void submitToBothDialogs(const Typed &record, const Typed &details)
{
    {
        // The scope destroys the add dialog before the edit dialog opens, so there is one dialog
        // at a time to find boxes in and to hold the focus.
        TfAddPerson dialog;
        showActive(&dialog);
        // The list is chosen before anything else is typed: "mu" is enough to pick Musicians.
        typeText(dialog.findChild<ArtistSelector *>(u"cmbxType"_s), u"mu"_s);
        typeInto(&dialog, record);
        dialog.findChild<DetailsToggle *>(u"btnDetails"_s)->click();
        typeInto(&dialog, details);
        dialog.findChild<QPushButton *>(u"btnAddRecord"_s)->click();
    }
    // A failure here ends this helper, not the test function that called it, so the callers also
    // check the number of messages.
    QVERIFY(!editAccepts(details));
}

// Returns the first line of the list whose name field is exactly the name given, without its line
// ending, or an empty array when there is none. The result can be compared with a line as a dialog
// takes it.
QByteArray lineOf(ArtistCategory category, QByteArrayView name)
{
    for (QByteArray line : readAll(listFileName(category)).split('\n')) {
        // Lines may end in "\r\n" or "\n". Splitting at '\n' leaves the '\r' on the line, where it
        // would spoil a comparison.
        if (line.endsWith('\r'))
            line.chop(1);
        // The semicolon ends the name field, so a name that is the beginning of a longer one does
        // not match: "Homer" finds "Homer;-800;..." but not "Homer the Younger;...".
        if (line.startsWith(name.toByteArray() + ';'))
            return line;
    }
    return {};
}

// Records the addresses handed to the desktop for http and https.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    // From here on QDesktopServices::openUrl() calls open() for these two schemes and starts no
    // browser. The slot is found by its name through the meta-object, so it must stay a slot that
    // takes a QUrl, in a class with Q_OBJECT.
    UrlRecorder()
    {
        QDesktopServices::setUrlHandler(u"https"_s, this, "open");
        QDesktopServices::setUrlHandler(u"http"_s, this, "open");
    }
    // The handlers are global to the application. Left in place they would send later addresses to
    // a destroyed object.
    ~UrlRecorder() override
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"http"_s);
    }

    // In the order of opening, and never emptied, so a test that opens several links counts
    // upwards.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

// "c.1525" is no date the details can hold, which makes this line's details unreadable as a whole.
// The painters list in the test data must hold these exact bytes, because
// editKeepsUnreadableDetails() builds the expected file by replacing them.
const QByteArray BruegelLine = "Pieter Bruegel;1525;1569;born c.1525 | fun;";
// In Windows-1252 the bytes e8 and e9 are è and é; alone like this they are not valid UTF-8. The
// note stands before the death, which is not the order the dialog writes, so a test can tell
// details that were kept from details written anew.
const QByteArray AtgetLine = "Eug\xe8ne Atget;1857;1927;born in Libourne, France | note caf\xe9 | died 1927?;";

} // namespace

// Qt Test runs the private slots in the order declared, and a slot named with _data supplies the
// rows for the one after it. init() and cleanup() run around every row, so each row starts from
// freshly copied lists and an empty message recorder, and no row depends on what another wrote.
class TestDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void addDialogUnchangedUntilOpened();
    void editDialogUnchangedUntilOpened();
    void addWritesEveryKindOfDetail_data();
    void addWritesEveryKindOfDetail();
    void editRoundTrip_data();
    void editRoundTrip();
    void refusals_data();
    void refusals();
    void refusalsInTheUsersLanguage_data();
    void refusalsInTheUsersLanguage();
    void editKeepsUnreadableDetails_data();
    void editKeepsUnreadableDetails();
    void editSavesUntouchedPartsAsTheLineHolds_data();
    void editSavesUntouchedPartsAsTheLineHolds();
    void markupShowsAsWritten_data();
    void markupShowsAsWritten();
    void addSaysTheRecordIsHeldWithOtherDetails_data();
    void addSaysTheRecordIsHeldWithOtherDetails();
    void tagsCompleteFromTheLists();
    void hintText_data();
    void hintText();
    void hoveredLineShowsItsDetails();
    void openLink_data();
    void openLink();

private:
    // Optional, so that init() can build a new one for each row and cleanup() can destroy it,
    // while the test object itself lives through the whole run.
    std::optional<WorkFolder> m_folder;
    // Takes the messages the dialogs show, so that a test can read them and no box waits for a
    // click. It is reset early in markupShowsAsWritten(), which needs the real boxes.
    std::optional<MessageRecorder> m_messages;
};

void TestDetails::init()
{
    // The folder comes first because the lists are copied into it. If either check fails, Qt Test
    // skips the test function for that row.
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window-details")));
    m_messages.emplace();
}

void TestDetails::cleanup()
{
    // The reverse of the order in init(). Resetting an optional that is already empty does
    // nothing, so a test may drop the recorder itself.
    m_messages.reset();
    m_folder.reset();
}

// Closed, the dialog is the design's: its size, its controls where they were, its tab order;
// the toggle beside them is the one thing more. Opened, the part shows below them, which keep
// their places, and closing gives the room back.
void TestDetails::addDialogUnchangedUntilOpened()
{
    TfAddPerson dialog;
    showActive(&dialog);
    // Positions and sizes in the dialog's own coordinates, as x, y, width and height.
    const QList<std::pair<QString, QRect>> design{
        {u"cmbxType"_s, {56, 16, 145, 21}},          {u"edtName"_s, {56, 56, 145, 21}},
        {u"edtBirthYear"_s, {106, 95, 60, 21}},      {u"edtDeathYear"_s, {106, 135, 60, 21}},
        {u"btnAddRecord"_s, {16, 172, 121, 25}},     {u"btnClearNameAndYears"_s, {16, 221, 144, 25}},
    };
    // Used with the part closed and again with it open. QCOMPARE in a lambda returns from the
    // lambda alone: a moved control marks the test as failed, and the checks after the call still
    // run.
    const auto checkDesign = [&] {
        for (const auto &[name, geometry] : design)
            QCOMPARE(dialog.findChild<QWidget *>(name)->geometry(), geometry);
    };
    QCOMPARE(dialog.size(), QSize(224, 254));
    checkDesign();
    auto *toggle = dialog.findChild<DetailsToggle *>(u"btnDetails"_s);
    auto *part = dialog.findChild<DetailsPart *>(u"detailsPart"_s);
    QVERIFY(toggle && part);
    QVERIFY(toggle->isVisible());
    QVERIFY(!toggle->isChecked());
    QVERIFY(!part->isVisible());
    QVERIFY(dialog.rect().contains(toggle->geometry()));
    // Lying inside the dialog is not enough for the toggle; it must not cover any control of the
    // design either.
    for (const auto &[name, geometry] : design)
        QVERIFY2(!geometry.intersects(toggle->geometry()), qPrintable(name));

    // The design's order, then the toggle, and nothing hidden on the way.
    QStringList order;
    // The walk starts from a known control. Focus may arrive only after the window is active, so
    // it is waited for before the first key is sent.
    QWidget *at = dialog.findChild<QWidget *>(u"cmbxType"_s);
    at->setFocus();
    QTRY_VERIFY(at->hasFocus());
    // Each round notes the focused control and then presses Tab. Seven rounds note seven names;
    // the last Tab leaves the toggle, and where it leads is not checked. A control of the closed
    // part that took the focus would show up in the list.
    for (int i = 0; i < 7; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{u"cmbxType"_s, u"edtName"_s, u"edtBirthYear"_s, u"edtDeathYear"_s,
                                 u"btnAddRecord"_s, u"btnClearNameAndYears"_s, u"btnDetails"_s}));

    toggle->click();
    QVERIFY(part->isVisible());
    checkDesign();
    // 246 is the lower edge of the lowest control, btnClearNameAndYears: its top at 221 plus its
    // height of 25. The part must begin there or below.
    QVERIFY(part->geometry().top() >= 246);
    QVERIFY(dialog.rect().contains(part->geometry()));
    // With the part open, Tab leads from the toggle into the part, to its first control.
    toggle->setFocus();
    QTRY_VERIFY(toggle->hasFocus());
    QTest::keyClick(toggle, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmbxBirthPrecision"_s);
    toggle->click();
    QVERIFY(!part->isVisible());
    // The exact size from before opening, so that opening and closing leaves no trace in the
    // layout.
    QCOMPARE(dialog.size(), QSize(224, 254));
}

void TestDetails::editDialogUnchangedUntilOpened()
{
    // This must be a line of the copied Musicians list, as it is looked up there by name at the
    // end.
    const QByteArray plain = "Antonín Dvořák;1841;1904;";
    EditArtistForm dialog(ArtistCategory::Musicians, plain);
    showActive(&dialog);
    auto *toggle = dialog.findChild<DetailsToggle *>(u"btnDetails"_s);
    auto *part = dialog.findChild<DetailsPart *>(u"detailsPart"_s);
    QVERIFY(!toggle->isChecked());
    QVERIFY(!part->isVisible());
    const QSize closed = dialog.size();
    QStringList order;
    dialog.findChild<QWidget *>(u"edtName"_s)->setFocus();
    QTRY_VERIFY(dialog.findChild<QWidget *>(u"edtName"_s)->hasFocus());
    // Six stops are noted but four compared: the walk runs on into the dialog's remaining
    // controls, whose order is left open here.
    for (int i = 0; i < 6; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order.mid(0, 4), (QStringList{u"edtName"_s, u"edtBirthYear"_s, u"edtDeathYear"_s, u"btnDetails"_s}));

    toggle->click();
    QVERIFY(part->isVisible());
    // The height is waited for, since a window's new size may arrive after the click has returned.
    // The same goes for the way back below.
    QTRY_VERIFY(dialog.height() > closed.height());
    toggle->click();
    QVERIFY(!part->isVisible());
    QTRY_COMPARE(dialog.size(), closed);

    // Saved untouched, the line is as it was.
    dialog.accept();
    // The name is the part of the line before its first semicolon. lineOf() drops the line ending,
    // so the result can be compared with the text the dialog was given.
    QCOMPARE(lineOf(ArtistCategory::Musicians, plain.first(plain.indexOf(';'))), plain);
    // A save that goes through shows no message in the edit dialog; a refusal would have left one
    // here.
    QVERIFY(m_messages->messages.isEmpty());
}

void TestDetails::addWritesEveryKindOfDetail_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QByteArray>("line");

    // The record's own boxes, shared by the rows below. Each row adds the detail boxes it is
    // about.
    const Typed vanEyck{{u"edtName"_s, u"Jan van Eyck"_s}, {u"edtBirthYear"_s, u"1390"_s},
                        {u"edtDeathYear"_s, u"1441"_s}};
    // Index 1 is "about". With the date box left empty, the date comes from the year box: 1390
    // gives "born about 1390".
    QTest::newRow("about the year, years of work, a tag")
        << vanEyck + Typed{{u"cmbxBirthPrecision"_s, u"1"_s}, {u"edtFlourished"_s, u"1422 to 1441"_s},
                           {u"edtTags"_s, u"early netherlandish"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born about 1390 | flourished 1422 to 1441 | tags early netherlandish;");
    // Blanks around a text are trimmed and empty tags dropped: " flemish ,, oil," becomes
    // "flemish, oil", and " Bruges " becomes "Bruges". The precision boxes stay at index 0, which
    // takes the date as it is typed.
    QTest::newRow("full dates, places, tags, a link")
        << vanEyck + Typed{{u"edtBirthDate"_s, u"1390-03-21"_s}, {u"edtBirthPlace"_s, u"Maaseik"_s},
                           {u"edtDeathDate"_s, u"1441-07-09"_s}, {u"edtDeathPlace"_s, u" Bruges "_s},
                           {u"edtTags"_s, u" flemish ,, oil,"_s}, {u"edtLinks"_s, u"https://example.org/eyck"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born 1390-03-21 in Maaseik | died 1441-07-09 in Bruges | tags flemish, "
                      "oil | link https://example.org/eyck;");
    // Index 3 is "after" and index 2 is "before". As above, an empty date box takes the year from
    // the record, so 1390 and 1441 go into the details.
    QTest::newRow("before and after, from the years")
        << vanEyck + Typed{{u"cmbxBirthPrecision"_s, u"3"_s}, {u"cmbxDeathPrecision"_s, u"2"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born after 1390 | died before 1441;");
    // A date typed into the box wins over the year. It may differ from the year as long as the two
    // agree: 1390 does lie after 1385.
    QTest::newRow("before and after a date of their own")
        << vanEyck + Typed{{u"cmbxBirthPrecision"_s, u"3"_s}, {u"edtBirthDate"_s, u"1385"_s},
                           {u"cmbxDeathPrecision"_s, u"2"_s}, {u"edtDeathDate"_s, u"1441-07"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born after 1385 | died before 1441-07;");
    // Index 4 is "between", the one precision that uses the second date box, edtBirthLast. The
    // year 1390 lies within 1385 to 1395.
    QTest::newRow("between two dates")
        << vanEyck + Typed{{u"cmbxBirthPrecision"_s, u"4"_s}, {u"edtBirthDate"_s, u"1385"_s},
                           {u"edtBirthLast"_s, u"1395"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born between 1385 and 1395;");
    // A mark in the date joins the box's precision: "about" with "1390?" gives "about 1390?". In
    // the death box the precision stays at index 0, and the "~" alone makes it "about 1441".
    // "1422/1441" is written as "1422 to 1441".
    QTest::newRow("uncertain, about, EDTF read and written in words")
        << vanEyck + Typed{{u"cmbxBirthPrecision"_s, u"1"_s}, {u"edtBirthDate"_s, u"1390?"_s},
                           {u"edtDeathDate"_s, u"1441~"_s}, {u"edtFlourished"_s, u"1422/1441"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born about 1390? | died about 1441 | flourished 1422 to 1441;");
    // A semicolon, a bar or a backslash in a text is written with a backslash before it, since
    // each has a meaning in the line. Links are parted at blanks and each gets its own part. The
    // expected literal is split before "Als" because A is a hexadecimal digit, and \x9c would
    // otherwise run on into it.
    QTest::newRow("a place alone, escapes, links, a note")
        << vanEyck + Typed{{u"edtBirthPlace"_s, u"Maaseik; Limburg | BE"_s},
                           {u"edtLinks"_s, u" https://a.example/x   http://b.example/y?q=1&r=2 "_s},
                           {u"edtNote"_s, u"signed \\ dated 1433, \u201cAls ich can\u201d"_s}}
        << QByteArray("Jan van Eyck;1390;1441;born in Maaseik\\; Limburg \\| BE | link https://a.example/x | link "
                      "http://b.example/y?q=1&r=2 | note signed \\\\ dated 1433, \xe2\x80\x9c"
                      "Als ich can\xe2\x80\x9d;");
    // Opening the part and typing nothing must not add a fourth field: the line ends after the
    // death year.
    QTest::newRow("nothing typed: the line of old")
        << vanEyck << QByteArray("Jan van Eyck;1390;1441;");
}

// Each kind of detail typed into the part goes into the list's line as the grammar writes it.
void TestDetails::addWritesEveryKindOfDetail()
{
    QFETCH(Typed, typed);
    QFETCH(QByteArray, line);
    // Without the list, the add has to create it, and the whole file can then be compared with the
    // one line. remove() must succeed, so the test data has to hold a Painters list.
    QVERIFY(QFile::remove(listFileName(ArtistCategory::Painters)));
    TfAddPerson dialog;
    showActive(&dialog);
    typeText(dialog.findChild<ArtistSelector *>(u"cmbxType"_s), u"pa"_s);
    // The details are typed with the part open, as a user would do it, and before the button,
    // which reads them when it is clicked.
    dialog.findChild<DetailsToggle *>(u"btnDetails"_s)->click();
    typeInto(&dialog, typed);
    dialog.findChild<QPushButton *>(u"btnAddRecord"_s)->click();
    QCOMPARE(m_messages->messages.size(), 1);
    QCOMPARE(m_messages->messages.front().text, u"Record for Jan van Eyck successfully inserted"_s);
    // The whole file is compared, so there is exactly one line, and it ends in "\r\n".
    QCOMPARE(readAll(listFileName(ArtistCategory::Painters)), line + "\r\n");
}

void TestDetails::editRoundTrip_data()
{
    // The category travels as an int through the table; the test casts it back to the enumeration.
    QTest::addColumn<int>("category");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Typed>("shown"); // what the part shows at first
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QByteArray>("saved");

    const int musicians = int(ArtistCategory::Musicians);
    // The line must stand in the copied Musicians list byte for byte, as the edit saves it back
    // there.
    const QByteArray bach = "Johann Sebastian Bach;1685;1750;born 1685-03-21 in Eisenach | died 1750-07-28 in Leipzig | "
                            "tags baroque, german | link https://en.wikipedia.org/wiki/Johann_Sebastian_Bach;";
    const Typed bachShown{{u"edtBirthDate"_s, u"1685-03-21"_s}, {u"edtBirthPlace"_s, u"Eisenach"_s},
                          {u"edtDeathDate"_s, u"1750-07-28"_s}, {u"edtDeathPlace"_s, u"Leipzig"_s},
                          {u"edtTags"_s, u"baroque, german"_s},
                          {u"edtLinks"_s, u"https://en.wikipedia.org/wiki/Johann_Sebastian_Bach"_s}};
    QTest::newRow("untouched") << musicians << bach << bachShown << Typed{} << bach;
    QTest::newRow("a tag more, a place changed")
        << musicians << bach << bachShown
        << Typed{{u"edtTags"_s, u"baroque, german, organ"_s}, {u"edtDeathPlace"_s, u"Leipzig, Saxony"_s}}
        << QByteArray("Johann Sebastian Bach;1685;1750;born 1685-03-21 in Eisenach | died 1750-07-28 in Leipzig, Saxony "
                      "| tags baroque, german, organ | link https://en.wikipedia.org/wiki/Johann_Sebastian_Bach;");
    // An empty text clears a box. With no date, no place and precision index 0, the year box alone
    // makes no birth or death detail, so the line falls back to its three fields.
    QTest::newRow("every detail taken away")
        << musicians << bach << bachShown
        << Typed{{u"edtBirthDate"_s, {}}, {u"edtBirthPlace"_s, {}}, {u"edtDeathDate"_s, {}}, {u"edtDeathPlace"_s, {}},
                 {u"edtTags"_s, {}}, {u"edtLinks"_s, {}}}
        << QByteArray("Johann Sebastian Bach;1685;1750;");
    QTest::newRow("the name corrected, the details kept")
        << musicians << bach << bachShown << Typed{{u"edtName"_s, u"J. S. Bach"_s}}
        << QByteArray("J. S. Bach;1685;1750;born 1685-03-21 in Eisenach | died 1750-07-28 in Leipzig | "
                      "tags baroque, german | link https://en.wikipedia.org/wiki/Johann_Sebastian_Bach;");
    // The list counts -800 as 800 BC. The date box shows the words "800 BC", and the "about" moves
    // into the precision box as index 1.
    const QByteArray homer = "Homer;-800;-701;born about 800 BC | died about 701 BC | tags epic, greek;";
    const Typed homerShown{{u"cmbxBirthPrecision"_s, u"1"_s}, {u"edtBirthDate"_s, u"800 BC"_s},
                           {u"cmbxDeathPrecision"_s, u"1"_s}, {u"edtDeathDate"_s, u"701 BC"_s},
                           {u"edtTags"_s, u"epic, greek"_s}};
    // A date typed with a minus counts with a year 0, so "-0809" is 810 BC, one more than its
    // number. The year fields of the line do not count that way: -800 there is 800 BC.
    QTest::newRow("years before AD 1, between")
        << int(ArtistCategory::Authors) << homer << homerShown
        << Typed{{u"cmbxBirthPrecision"_s, u"4"_s}, {u"edtBirthDate"_s, u"-0809"_s}, {u"edtBirthLast"_s, u"790 BC"_s}}
        << QByteArray("Homer;-800;-701;born between 810 BC and 790 BC | died about 701 BC | tags epic, greek;");
    // The birth date is cleared while its precision stays "about", so the date comes from the
    // corrected year box: -750 gives "about 750 BC". For the death both are taken away, and the
    // detail goes.
    QTest::newRow("a date made from the year box")
        << int(ArtistCategory::Authors) << homer << homerShown
        << Typed{{u"edtBirthDate"_s, {}}, {u"edtDeathDate"_s, {}}, {u"cmbxDeathPrecision"_s, u"0"_s},
                 {u"edtBirthYear"_s, u"-750"_s}}
        << QByteArray("Homer;-750;-701;born about 750 BC | tags epic, greek;");
    // Read in Windows-1252: the same characters after the name, which is written in UTF-8.
    const Typed atgetShown{{u"edtBirthPlace"_s, u"Libourne, France"_s}, {u"edtDeathDate"_s, u"1927?"_s},
                           {u"edtNote"_s, u"caf\u00e9"_s}};
    // The typed year is the one already there, so nothing has changed and the details keep their
    // order, with the note before the death. Just the encoding moves to UTF-8: e8 becomes c3 a8,
    // and e9 becomes c3 a9.
    QTest::newRow("Windows-1252, untouched") << int(ArtistCategory::Photographers) << AtgetLine << atgetShown
                                             << Typed{{u"edtDeathYear"_s, u"1927"_s}}
                                             << QByteArray("Eug\xc3\xa8ne Atget;1857;1927;born in Libourne, France | note "
                                                           "caf\xc3\xa9 | died 1927?;");
    // A changed note makes the dialog write the details anew, in its own order: the death now
    // comes before the note.
    QTest::newRow("Windows-1252, changed")
        << int(ArtistCategory::Photographers) << AtgetLine << atgetShown << Typed{{u"edtNote"_s, u"caf\u00e9s"_s}}
        << QByteArray("Eug\xc3\xa8ne Atget;1857;1927;born in Libourne, France | died 1927? | note caf\xc3\xa9s;");
}

// Edit shows the line's details in the part, and Save writes them back as they stand then; the
// details it was not asked to change stay as the line held them.
void TestDetails::editRoundTrip()
{
    QFETCH(int, category);
    QFETCH(QByteArray, line);
    QFETCH(Typed, shown);
    QFETCH(Typed, typed);
    QFETCH(QByteArray, saved);
    EditArtistForm dialog(ArtistCategory(category), line);
    showActive(&dialog);
    // A line that has details opens with the part already showing, so the toggle is not clicked
    // here: a click would close it.
    QVERIFY(dialog.findChild<DetailsToggle *>(u"btnDetails"_s)->isChecked());
    // Checked before anything is typed. An entry whose name belongs to a combo box is compared by
    // index, any other by its text.
    for (const auto &[name, text] : shown) {
        if (auto *box = dialog.findChild<QComboBox *>(name))
            QCOMPARE(box->currentIndex(), text.toInt());
        else
            QCOMPARE(dialog.findChild<QLineEdit *>(name)->text(), text);
    }
    typeInto(&dialog, typed);
    dialog.accept();
    // value(0) gives an empty message when the list is empty, so the description can be built in
    // either case.
    QVERIFY2(m_messages->messages.isEmpty(), qPrintable(m_messages->messages.value(0).text));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.recordLine(), saved);
    // Splitting at '\n' would leave a '\r' on the line, so this also checks that the saved line
    // ends in a plain "\n" in the file.
    QVERIFY(readAll(listFileName(ArtistCategory(category))).split('\n').contains(saved));
}

void TestDetails::refusals_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("message");

    // A record that is valid by itself, so that each row is refused for the one detail it adds.
    const Typed bach{{u"edtName"_s, u"Johann Christoph Bach"_s}, {u"edtBirthYear"_s, u"1642"_s},
                     {u"edtDeathYear"_s, u"1703"_s}};
    // The expected text is the beginning of the message; refusals() does not compare what may
    // follow it.
    QTest::newRow("no date") << bach + Typed{{u"edtBirthDate"_s, u"spring"_s}}
                             << u"\u201c" "Date of birth\u201d in Details: \"spring\" is not a date"_s;
    // Index 4 is "between" and needs both boxes. The message names the empty second box, not the
    // one that was filled.
    QTest::newRow("between with one date")
        << bach + Typed{{u"cmbxDeathPrecision"_s, u"4"_s}, {u"edtDeathDate"_s, u"1700"_s}}
        << u"\u201c" "Latest date of death\u201d in Details: \u201c" "Between\u201d needs a second date."_s;
    // The precision box already says "about", so a second bound inside the date would contradict
    // it.
    QTest::newRow("a bound in a precision's date")
        << bach + Typed{{u"cmbxBirthPrecision"_s, u"1"_s}, {u"edtBirthDate"_s, u"before 1642"_s}}
        << u"\u201c" "Date of birth\u201d in Details: one date, as the box beside it says how exact it is."_s;
    QTest::newRow("a day the month lacks") << bach + Typed{{u"edtBirthDate"_s, u"1642-02-30"_s}}
                                           << u"\u201c" "Date of birth\u201d in Details: the month has no day 30."_s;
    // The details and the record's year must agree: a death on 2 January 1704 cannot stand beside
    // the year 1703.
    QTest::newRow("a date the year does not fit")
        << bach + Typed{{u"edtDeathDate"_s, u"1704-01-02"_s}}
        << u"\u201c" "Death\u201d in Details: 2 January 1704 does not agree with the year 1703 above it."_s;
    // With "about" and no date, the detail would be made from the year box. The year 0 has no
    // counterpart there, since 1 BC is followed by AD 1, so the refusal names the whole birth and
    // not one box.
    QTest::newRow("about a year 0")
        << Typed{{u"edtName"_s, u"Nobody"_s}, {u"edtBirthYear"_s, u"0"_s}, {u"edtDeathYear"_s, u"40"_s},
                 {u"cmbxBirthPrecision"_s, u"1"_s}}
        << u"\u201c" "Birth\u201d in Details: there is no year 0: 1 BC is followed by AD 1."_s;
    QTest::newRow("years of work") << bach + Typed{{u"edtFlourished"_s, u"1670 to 1660"_s}}
                                   << u"\u201c" "Flourished\u201d in Details: the range's first date comes after its last."_s;
    QTest::newRow("a link that is no web address") << bach + Typed{{u"edtLinks"_s, u"ftp://example.org/bach"_s}}
                                                   << u"\u201c" "Links\u201d in Details: a link begins with https:// or http://."_s;
    // Three slashes leave the host empty: "/bach" is already the path. The scheme alone does not
    // make a link acceptable.
    QTest::newRow("a link without its host") << bach + Typed{{u"edtLinks"_s, u"https:///bach"_s}}
                                             << u"\u201c" "Links\u201d in Details: a link names its host after https://."_s;
    QTest::newRow("a control character in a place")
        << bach + Typed{{u"edtDeathPlace"_s, u"Eisen\u0007ach"_s}}
        << u"\u201c" "Place of death\u201d in Details: a text holds a control character."_s;
    QTest::newRow("a control character in a tag") << bach + Typed{{u"edtTags"_s, u"baroque, or\u001bgan"_s}}
                                                  << u"\u201c" "Tags\u201d in Details: a text holds a control character."_s;
    // U+0085 lies in the second block of control characters, above ASCII, so a check for codes
    // below 32 alone would let it through.
    QTest::newRow("a control character in the note") << bach + Typed{{u"edtNote"_s, u"a\u0085b"_s}}
                                                      << u"\u201c" "Note\u201d in Details: a text holds a control character."_s;
    // The design's checks come first, with its own words.
    QTest::newRow("no name, details typed")
        << Typed{{u"edtName"_s, {}}, {u"edtBirthYear"_s, u"1642"_s}, {u"edtDeathYear"_s, u"1703"_s},
                 {u"edtBirthDate"_s, u"spring"_s}}
        << u"You must enter a name, a birth year, and a death year."_s;
}

// What cannot be written is refused with a message naming the field, in the add and the edit
// dialogs alike, and nothing is written.
void TestDetails::refusals()
{
    QFETCH(Typed, typed);
    QFETCH(QString, message);
    // Taken before the dialogs open; the comparison at the end covers the whole file, not just the
    // line in question.
    const QByteArray before = readAll(listFileName(ArtistCategory::Musicians));
    // The record is empty because each row's list already names the record's boxes. That way the
    // edit dialog gets the same name and years as the add dialog.
    submitToBothDialogs({}, typed);
    // One message from each dialog. Fewer would mean that one of them took the details.
    QCOMPARE(m_messages->messages.size(), 2);
    for (const MessageRecorder::Message &shown : m_messages->messages) {
        QCOMPARE(shown.caption, u"Information"_s);
        QVERIFY2(shown.text.startsWith(message), qPrintable(shown.text));
    }
    QCOMPARE(readAll(listFileName(ArtistCategory::Musicians)), before);
}

void TestDetails::refusalsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("message"); // the refusal, or with no field typed, the unreadable details' note

    const Typed bach{{u"edtName"_s, u"Johann Christoph Bach"_s}, {u"edtBirthYear"_s, u"1642"_s},
                     {u"edtDeathYear"_s, u"1703"_s}};
    QTest::newRow("de: a day the month lacks")
        << u"de"_s << bach + Typed{{u"edtBirthDate"_s, u"1642-02-30"_s}}
        << u"\u201e" "Geburtsdatum\u201c in den Details: der Monat hat keinen Tag 30."_s;
    // The expected message is complete here, examples included: the test compares refusals in
    // whole, unlike refusals(), which compares the beginning.
    QTest::newRow("de: no date, with the list's own examples")
        << u"de"_s << bach + Typed{{u"edtBirthDate"_s, u"spring"_s}}
        << u"\u201e" "Geburtsdatum\u201c in den Details: \u201e" "spring\u201c ist kein Datum "
           "(z.\u00a0B. 1685, 1685-03-21, about 1600, 1530?, before 1530, after 1530, between 1430 and 1435 "
           "oder 800 BC)."_s;
    QTest::newRow("fr: a range out of order")
        << u"fr"_s << bach + Typed{{u"edtFlourished"_s, u"1670 to 1660"_s}}
        << u"\u00ab\u00a0" "Activit\u00e9\u00a0\u00bb dans les d\u00e9tails\u00a0: "
           "la premi\u00e8re date de l\u2019intervalle vient apr\u00e8s la derni\u00e8re."_s;
    QTest::newRow("fr: a control character in a tag")
        << u"fr"_s << bach + Typed{{u"edtTags"_s, u"baroque, or\u001bgan"_s}}
        << u"\u00ab\u00a0" "Mots-cl\u00e9s\u00a0\u00bb dans les d\u00e9tails\u00a0: "
           "un texte contient un caract\u00e8re de contr\u00f4le."_s;
    // An empty list of typed texts marks the row that looks at the note in the edit dialog instead
    // of a refusal. Two reasons are expected in it, parted by a semicolon.
    QTest::newRow("de: unreadable details") << u"de"_s << Typed{}
        << u"Diese Details sind nicht lesbar (\u201e" "c.1525\u201c ist kein Datum (z.\u00a0B. 1685, 1685-03-21, "
           "about 1600, 1530?, before 1530, after 1530, between 1430 and 1435 oder 800 BC); ein Ort ohne Datum "
           "folgt auf \u201e" "in\u201c)."_s;
}

// The core's reasons inside a dialog's message are in the user's language, as the message is.
void TestDetails::refusalsInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(Typed, typed);
    QFETCH(QString, message);
    // This must exist before a dialog is built and last until its texts are read. The braces
    // matter: with parentheses the line would declare a function that takes a QLocale.
    const Translations translations{QLocale(language)};
    if (typed.isEmpty()) {
        EditArtistForm dialog(ArtistCategory::Painters, BruegelLine);
        showActive(&dialog);
        const QString note = dialog.findChild<QLabel *>(u"lblDetailsUnread"_s)->text();
        QVERIFY2(note.startsWith(message), qPrintable(note));
        return;
    }
    QVERIFY(!editAccepts(typed));
    // One message, as the edit dialog alone is used here.
    QCOMPARE(m_messages->messages.size(), 1);
    QCOMPARE(m_messages->messages.front().text, message);
}

void TestDetails::editKeepsUnreadableDetails_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QByteArray>("saved"); // empty: refused, nothing written
    // Correcting a year must not touch the details, although the dialog cannot read them.
    QTest::newRow("untouched, the years corrected")
        << Typed{{u"edtDeathYear"_s, u"1570"_s}} << QByteArray("Pieter Bruegel;1525;1570;born c.1525 | fun;");
    // Text typed into the raw box is read again, and since it can be read now, it replaces the old
    // details. The closing semicolon need not be typed.
    QTest::newRow("made readable")
        << Typed{{u"edtDetailsAsWritten"_s, u"born about 1525 | note fun"_s}}
        << QByteArray("Pieter Bruegel;1525;1569;born about 1525 | note fun;");
    // Blanks alone count as no details, so the fourth field disappears.
    QTest::newRow("taken away") << Typed{{u"edtDetailsAsWritten"_s, u"  "_s}} << QByteArray("Pieter Bruegel;1525;1569;");
    // Still unreadable after a change is refused; unreadable and unchanged, as in the first row,
    // is saved.
    QTest::newRow("still unreadable") << Typed{{u"edtDetailsAsWritten"_s, u"born c.1525"_s}} << QByteArray();
}

// Details that cannot be read open as written, with a note that says why, and stay byte for byte
// unless the user changes them.
void TestDetails::editKeepsUnreadableDetails()
{
    QFETCH(Typed, typed);
    QFETCH(QByteArray, saved);
    const QByteArray before = readAll(listFileName(ArtistCategory::Painters));
    EditArtistForm dialog(ArtistCategory::Painters, BruegelLine);
    showActive(&dialog);
    QVERIFY(dialog.findChild<DetailsPart *>(u"detailsPart"_s)->isVisible());
    auto *raw = dialog.findChild<QLineEdit *>(u"edtDetailsAsWritten"_s);
    QVERIFY(raw->isVisible());
    // The raw box shows everything after the death year's semicolon, including the one that closes
    // the line.
    QCOMPARE(raw->text(), u"born c.1525 | fun;"_s);
    const QString note = dialog.findChild<QLabel *>(u"lblDetailsUnread"_s)->text();
    QVERIFY2(note.contains(u"cannot be read") && note.contains(u"c.1525"), qPrintable(note));
    // The boxes for single details give way to the raw one: there is nothing that could be filled
    // into them.
    QVERIFY(!dialog.findChild<QComboBox *>(u"cmbxBirthPrecision"_s)->isVisible());
    QVERIFY(!dialog.findChild<QLineEdit *>(u"edtTags"_s)->isVisible());

    typeInto(&dialog, typed);
    dialog.accept();
    // The refused case ends here, with the file as it was before the dialog opened.
    if (saved.isEmpty()) {
        QCOMPARE(m_messages->messages.size(), 1);
        QVERIFY2(m_messages->messages.front().text.startsWith(u"\u201c" "Details as written\u201d in Details: "_s),
                 qPrintable(m_messages->messages.front().text));
        QCOMPARE(readAll(listFileName(ArtistCategory::Painters)), before);
        return;
    }
    QVERIFY(m_messages->messages.isEmpty());
    QCOMPARE(dialog.recordLine(), saved);
    // The expected file is the old one with this line exchanged, so other lines, their order and
    // their line endings must all stay as they are.
    QByteArray after = before;
    after.replace(BruegelLine, saved);
    QCOMPARE(readAll(listFileName(ArtistCategory::Painters)), after);
}

void TestDetails::editSavesUntouchedPartsAsTheLineHolds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shownTags"); // what the tags box shows at first
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QByteArray>("saved");

    // Longer than a line edit takes by default (32,767 characters).
    const QByteArray longNote = "Long Note;1600;1650;note " + QByteArray(40000, 'a') + ';';
    // A null QString for the tags tells the test not to look at the tags box.
    QTest::newRow("a long note, untouched") << longNote << QString() << Typed{} << longNote;
    QTest::newRow("a long note, the name corrected")
        << longNote << QString() << Typed{{u"edtName"_s, u"Long Notes"_s}}
        << "Long Notes;1600;1650;note " + QByteArray(40000, 'a') + ';';
    // For this row the tags box is compared too, so it must show all 40,000 characters of the tag
    // and the short one after it.
    const QByteArray longTag = "Long Tag;1600;1650;tags " + QByteArray(40000, 't') + ", short;";
    QTest::newRow("a long tag, untouched") << longTag << QString(40000, u't') + u", short"_s << Typed{} << longTag;
    // "c.1600" makes these details unreadable, so the length now tests the raw box.
    const QByteArray longRaw = "Long Raw;1600;1650;born c.1600 | " + QByteArray(40000, 'r') + ';';
    QTest::newRow("long unreadable details, untouched") << longRaw << QString() << Typed{} << longRaw;
    // A no-break space is no blank to the list, and trimming takes it away.
    const QByteArray spaced = "Spaced;1600;1650;born 1600 in \xc2\xa0Rome | tags \xc2\xa0x | note \xc2\xa0n;";
    // The death year changes so that the line really is rewritten; the c2 a0 bytes in the place,
    // the tag and the note must still come through.
    QTest::newRow("no-break spaces at the ends, untouched")
        << spaced << u"\u00a0x"_s << Typed{{u"edtDeathYear"_s, u"1651"_s}}
        << QByteArray("Spaced;1600;1651;born 1600 in \xc2\xa0Rome | tags \xc2\xa0x | note \xc2\xa0n;");

    // Without the C++ escapes the field reads "Rome\, Italy, a\\b", which is two tags: one with a
    // comma in its name and one with a backslash.
    const QByteArray poussin = "Nicolas Poussin;1594;1665;tags Rome\\, Italy, a\\\\b | note n;";
    const QString poussinTags = u"Rome\\, Italy, a\\\\b"_s;
    QTest::newRow("escaped tags, untouched") << poussin << poussinTags << Typed{} << poussin;
    QTest::newRow("escaped tags, one added")
        << poussin << poussinTags << Typed{{u"edtTags"_s, u"Rome\\, Italy, a\\\\b, classicism"_s}}
        << QByteArray("Nicolas Poussin;1594;1665;tags Rome\\, Italy, a\\\\b, classicism | note n;");
    QTest::newRow("escaped tags, one taken away") << poussin << poussinTags << Typed{{u"edtTags"_s, u"Rome\\, Italy"_s}}
                                                  << QByteArray("Nicolas Poussin;1594;1665;tags Rome\\, Italy | note n;");
    // A backslash before a comma keeps the comma in the tag. Before another letter, as in "c:\d",
    // or at the very end, as in "e\", it stands for itself and is doubled in the line.
    QTest::newRow("tags typed with escapes and a backslash of their own")
        << poussin << poussinTags << Typed{{u"edtTags"_s, u"Naples\\, Italy, c:\\d, e\\"_s}}
        << QByteArray("Nicolas Poussin;1594;1665;tags Naples\\, Italy, c:\\\\d, e\\\\ | note n;");
    // Without the backslash the same letters make two tags, Rome and Italy.
    QTest::newRow("an unescaped comma parts the tags") << poussin << poussinTags << Typed{{u"edtTags"_s, u"Rome, Italy"_s}}
                                                       << QByteArray("Nicolas Poussin;1594;1665;tags Rome, Italy | note n;");
}

// Save writes back what the dialog was not asked to change as the line holds it, however long,
// and the tags box shows a tag's comma escaped, so that it stays one tag.
void TestDetails::editSavesUntouchedPartsAsTheLineHolds()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, shownTags);
    QFETCH(Typed, typed);
    QFETCH(QByteArray, saved);
    const QString file = listFileName(ArtistCategory::Painters);
    // The line is appended before the dialog opens, since the dialog is to find and replace it in
    // the file. The list must end in a newline, or this line would run on from the last one.
    const QByteArray before = readAll(file) + line + '\n';
    QVERIFY(writeAll(file, before));
    EditArtistForm dialog(ArtistCategory::Painters, line);
    showActive(&dialog);
    // isNull() and not isEmpty(), so that a row could also ask for an empty tags box.
    if (!shownTags.isNull())
        QCOMPARE(dialog.findChild<QLineEdit *>(u"edtTags"_s)->text(), shownTags);
    typeInto(&dialog, typed);
    dialog.accept();
    QVERIFY2(m_messages->messages.isEmpty(), qPrintable(m_messages->messages.value(0).text));
    QCOMPARE(dialog.recordLine(), saved);
    QByteArray after = before;
    // Replaces nothing new when the two are equal; the untouched rows therefore ask for the whole
    // file as it was.
    after.replace(line, saved);
    QCOMPARE(readAll(file), after);
}

void TestDetails::markupShowsAsWritten_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("quoted"); // what the refusal quotes as typed; empty: nothing

    // This refusal quotes the date as typed, so the markup itself is in the message. The two rows
    // below are refused for a control character and quote nothing, so just the format is checked.
    QTest::newRow("a date") << Typed{{u"edtBirthDate"_s, u"<b>spring</b>"_s}} << u"\"<b>spring</b>\""_s;
    QTest::newRow("a tag") << Typed{{u"edtTags"_s, u"<b>or\u001bgan</b>"_s}} << QString();
    QTest::newRow("a note") << Typed{{u"edtNote"_s, u"<i>a\u0085b</i>"_s}} << QString();
}

// Markup in the file's or the user's text shows as written, in the unreadable details' note and
// in a refusal's box.
void TestDetails::markupShowsAsWritten()
{
    QFETCH(Typed, typed);
    QFETCH(QString, quoted);
    {
        // The line is not in the list, which does not matter: the dialog is opened to show its
        // note and is not saved.
        EditArtistForm dialog(ArtistCategory::Painters, "Markup;1600;1650;<b>x</b>;");
        showActive(&dialog);
        auto *note = dialog.findChild<QLabel *>(u"lblDetailsUnread"_s);
        QVERIFY2(note->text().contains(u"<b>x</b>"), qPrintable(note->text()));
        // A label decides by default from its text whether it is rich text, and "<b>x</b>" would
        // then turn bold and lose its tags.
        QCOMPARE(note->textFormat(), Qt::PlainText);
    }
    // The box itself, not the recorder, knows its text's format.
    m_messages.reset();
    QList<std::pair<QString, Qt::TextFormat>> shown;
    // A message box blocks its caller in an event loop of its own, so nothing after the call could
    // close it. The timer fires inside that loop, which is why it must be running before a dialog
    // is submitted.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        // The active modal widget need not be a message box; the cast leaves anything else alone.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown.append({box->text(), box->textFormat()});
            // Closes the box and lets the blocked dialog code go on. A closed box is no longer the
            // active modal widget, so it is noted once and the count below is exact.
            box->accept();
        }
    });
    poll.start(0);
    // The record goes to the add dialog alone. The edit dialog gets the bad detail on Dvořák's
    // line, with his name and years left in place.
    submitToBothDialogs(Typed{{u"edtName"_s, u"Johann Christoph Bach"_s}, {u"edtBirthYear"_s, u"1642"_s},
                              {u"edtDeathYear"_s, u"1703"_s}},
                        typed);
    // Every message is plain: the add's own success names the artist as typed.
    {
        TfAddPerson dialog;
        showActive(&dialog);
        typeText(dialog.findChild<ArtistSelector *>(u"cmbxType"_s), u"mu"_s);
        typeInto(&dialog, Typed{{u"edtName"_s, u"<b>Bold</b> Bach"_s}, {u"edtBirthYear"_s, u"1642"_s},
                                {u"edtDeathYear"_s, u"1703"_s}});
        dialog.findChild<QPushButton *>(u"btnAddRecord"_s)->click();
    }
    // The refusals of the add and the edit dialog, in that order, then the message of the
    // successful add.
    QCOMPARE(shown.size(), 3);
    for (const auto &[text, format] : shown.mid(0, 2)) {
        QVERIFY2(text.contains(u"in Details: "), qPrintable(text));
        QCOMPARE(format, Qt::PlainText);
        if (!quoted.isEmpty())
            QVERIFY2(text.contains(quoted), qPrintable(text));
    }
    QCOMPARE(shown[2].first, u"Record for <b>Bold</b> Bach successfully inserted"_s);
    QCOMPARE(shown[2].second, Qt::PlainText);
}

void TestDetails::addSaysTheRecordIsHeldWithOtherDetails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("note"); // after the design's message; empty: none

    // The message quotes the details the list holds, so the user can see what was kept.
    QTest::newRow("held with details, added without")
        << u"Johann Sebastian Bach"_s << Typed{}
        << u"Musicians.txt holds this record already, with other details, so nothing was added: \u201c" "born 1685-03-21 in "
           "Eisenach | died 1750-07-28 in Leipzig | tags baroque, german | link https://en.wikipedia.org/wiki/"
           "Johann_Sebastian_Bach\u201d. Edit Artist\u2026 changes a record's details."_s;
    QTest::newRow("held without details, added with")
        << u"Anton\u00edn Dvo\u0159\u00e1k"_s << Typed{{u"edtTags"_s, u"romantic"_s}}
        << u"Musicians.txt holds this record already, without details, so the details were not added. Edit "
           "Artist\u2026 gives a record its details."_s;
    QTest::newRow("held with other details") << u"Johann Sebastian Bach"_s << Typed{{u"edtTags"_s, u"baroque"_s}}
                                             << u"Musicians.txt holds this record already, with other details"_s;
    // The same tags and the same two links count as the same record, so the design's message
    // stands alone. The links are typed with a blank between them.
    QTest::newRow("held with the same details")
        << u"Georg Friedrich H\u00e4ndel"_s
        << Typed{{u"edtTags"_s, u"baroque"_s},
                 {u"edtLinks"_s, u"https://en.wikipedia.org/wiki/George_Frideric_Handel https://example.org/handel?a=1&b=2"_s}}
        << QString();
}

// An add that finds the record there with other details, or none, adds nothing and says so below
// the design's message.
void TestDetails::addSaysTheRecordIsHeldWithOtherDetails()
{
    QFETCH(QString, name);
    QFETCH(Typed, typed);
    QFETCH(QString, note);
    // The name must be in the list. With an empty line there would be no fields to take the years
    // from below.
    const QByteArray line = lineOf(ArtistCategory::Musicians, name.toUtf8());
    const qsizetype lines = readAll(listFileName(ArtistCategory::Musicians)).count('\n');
    TfAddPerson dialog;
    showActive(&dialog);
    typeText(dialog.findChild<ArtistSelector *>(u"cmbxType"_s), u"mu"_s);
    dialog.findChild<DetailsToggle *>(u"btnDetails"_s)->click();
    // A plain split is enough for the first three fields. Details may hold an escaped semicolon,
    // but they come after them.
    const QList<QByteArray> fields = line.split(';');
    // The years come from the list itself, so the add meets a record with the same name and the
    // same years.
    typeInto(&dialog, Typed{{u"edtName"_s, name},
                            {u"edtBirthYear"_s, QString::fromUtf8(fields[1])},
                            {u"edtDeathYear"_s, QString::fromUtf8(fields[2])}}
                          + typed);
    dialog.findChild<QPushButton *>(u"btnAddRecord"_s)->click();
    QCOMPARE(m_messages->messages.size(), 1);
    const QString text = m_messages->messages.front().text;
    const QString design = u"Record for %1 successfully inserted"_s.arg(name);
    if (note.isEmpty())
        QCOMPARE(text, design);
    else
        QVERIFY2(text.startsWith(design + u"\n\n"_s + note), qPrintable(text));
    // Nothing added; the list is written sorted, as the design's insert does.
    QCOMPARE(readAll(listFileName(ArtistCategory::Musicians)).count('\n'), lines);
    // The line still has its old details, or none, whichever it had before the add.
    QCOMPARE(lineOf(ArtistCategory::Musicians, name.toUtf8()), line);
}

// The tags box completes the tag after the last comma from the tags the six lists use, read when
// the part opens, once.
void TestDetails::tagsCompleteFromTheLists()
{
    TfAddPerson dialog;
    showActive(&dialog);
    // Read as the part opens, not as the dialog does.
    QVERIFY(writeAll(listFileName(ArtistCategory::Playwrights), "Aeschylus;-525;-456;tags tragedy, Greek, Gela\\, Sicily;\n"));
    // This click reads the lists, so it must come after the write above and before the one below.
    dialog.findChild<DetailsToggle *>(u"btnDetails"_s)->click();
    auto *tags = dialog.findChild<QLineEdit *>(u"edtTags"_s);
    QCompleter *completer = tags->completer();
    QVERIFY(completer);
    // Lists the completer's source model, which holds all the tags, not the ones matching a
    // prefix.
    const auto offered = [completer] {
        QStringList texts;
        for (int row = 0; row < completer->model()->rowCount(); ++row)
            texts.append(completer->model()->index(row, 0).data().toString());
        return texts;
    };
    // Each once, whatever its letter case; the first spelling met; alphabetical.
    QTRY_COMPARE(offered(), (QStringList{u"baroque"_s, u"early netherlandish"_s, u"english"_s, u"epic"_s, u"Gela, Sicily"_s,
                                         u"german"_s, u"greek"_s, u"Romantic"_s, u"tragedy"_s, u"victorian"_s}));
    // Read once: a tag written since is not offered until the dialog opens again.
    QVERIFY(writeAll(listFileName(ArtistCategory::Playwrights), "Aeschylus;-525;-456;tags tragedy, satyr play;\n"));

    // The popup opens for keys typed into a focused box, so typeText() is used here and not
    // setText().
    tags->setFocus();
    QTRY_VERIFY(tags->hasFocus());
    typeText(tags, u"Baroque, G"_s);
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList shown;
    // completionModel() holds the matches alone. The prefix is the "G" after the comma, and it
    // matches "german" and "greek" too, whatever the letter case.
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        shown.append(completer->completionModel()->index(row, 0).data().toString());
    QCOMPARE(shown, (QStringList{u"Gela, Sicily"_s, u"german"_s, u"greek"_s}));
    // The popup opens with no row chosen, so three steps down reach the third row, "greek". Return
    // puts it in the place of the "G" and leaves "Baroque, " before it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(tags->text(), u"Baroque, greek"_s);
    // No tag read at opening begins with s; "satyr play" was written after that.
    typeText(tags, u", s"_s);
    QCOMPARE(completer->completionCount(), 0);
    // A tag's own comma is escaped in the box: it neither ends the typed prefix nor parts the tag.
    tags->setText(u"Baroque"_s);
    // The prefix looked up is "Gela, S", without its backslash, and it matches one tag. Taken from
    // the popup, the tag goes into the box with its comma escaped again.
    typeText(tags, u", Gela\\, S"_s);
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionCount(), 1);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(tags->text(), u"Baroque, Gela\\, Sicily"_s);
}

void TestDetails::hintText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("hint");

    // The hint a result line has without details; both ends count, so 1400 to 1441 is 42 years.
    const QString shared = u"Shared years: 1400\u20131441 (42)"_s;
    // Without details the hint comes back as it was, not wrapped in rich text.
    QTest::newRow("no details") << QByteArray("Jan van Eyck;1390;1441;") << shared;
    QTest::newRow("about, years of work, a tag")
        << QByteArray("Jan van Eyck;1390;1441;born about 1390 | flourished 1422 to 1441 | tags early netherlandish;")
        << u"<qt>%1<br>born about 1390, flourished 1422\u20131441 \u00b7 early netherlandish</qt>"_s.arg(shared);
    // A full date is spelled out, "1750-07" becomes "July 1750", and the link does not appear in
    // the hint.
    QTest::newRow("full dates and places")
        << QByteArray("Johann Sebastian Bach;1685;1750;born 1685-03-21 in Eisenach | died 1750-07 in Leipzig | tags "
                      "baroque, german | link https://en.wikipedia.org/wiki/Johann_Sebastian_Bach;")
        << u"<qt>%1<br>born 21 March 1685 in Eisenach, died July 1750 in Leipzig \u00b7 baroque, german</qt>"_s.arg(shared);
    QTest::newRow("before AD 1, places alone")
        << QByteArray("Homer;-800;-701;born about 800 BC in Smyrna | died in Ios;")
        << u"<qt>%1<br>born about 800 BC in Smyrna, died in Ios</qt>"_s.arg(shared);
    // "-0043" counts with a year 0, so it is 44 BC. The question mark stays as written.
    QTest::newRow("bounds, ranges, uncertain")
        << QByteArray("Bosch;1450;1516;born between 1450 and 1455? | died before -0043-03-15 | flourished 1480;")
        << u"<qt>%1<br>born between 1450 and 1455?, died before 15 March 44 BC, flourished 1480</qt>"_s.arg(shared);
    QTest::newRow("a note, escaped")
        << QByteArray("Jan van Eyck;1390;1441;tags oil & <tempera> | note <b>signed</b> & dated;")
        << u"<qt>%1<br>oil &amp; &lt;tempera&gt;<br><i>&lt;b&gt;signed&lt;/b&gt; &amp; dated</i></qt>"_s.arg(shared);
    // Sixty words make 299 characters. The hint keeps forty whole words, 199 characters, and puts
    // the ellipsis directly after the last one.
    QTest::newRow("a long note, shortened after a word")
        << QByteArray("A;1390;1441;note " + QByteArray("word ").repeated(60).trimmed() + ";")
        << u"<qt>%1<br><i>%2\u2026</i></qt>"_s.arg(shared, u"word "_s.repeated(40).trimmed());
    QTest::newRow("links alone: the menu's") << QByteArray("A;1390;1441;link https://example.org;") << shared;
    // Details that cannot be read add nothing and show no error here.
    QTest::newRow("details that cannot be read") << QByteArray("A;1390;1441;born c.1390;") << shared;
}

// A result line's hint tells the details in words, each text escaped for the rich text it goes
// into, long ones shortened.
void TestDetails::hintText()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, hint);
    QCOMPARE(hintWithDetails(u"Shared years: 1400\u20131441 (42)"_s, line), hint);
}

// The hint of the line the pointer rests on is the one looked up.
void TestDetails::hoveredLineShowsItsDetails()
{
    TfContemporaries window;
    showActive(&window);
    ArtistSelector *painters = window.selector(ArtistCategory::Painters);
    painters->setFocus();
    typeText(painters, u"Jan"_s);
    ResultListView *list = window.resultList(ArtistCategory::Painters);
    // Jan himself is the first line of the results, so row 0 below is the line whose details are
    // known.
    QCOMPARE(window.results(ArtistCategory::Painters)->line(0).text(), u"Jan van Eyck 1390-1441"_s);
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    // The event carries the position twice, in the viewport and on the screen. It goes to the
    // viewport, which is where a list receives such events, and sending it directly saves waiting
    // for the pointer to rest.
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QTRY_VERIFY(QToolTip::isVisible());
    // The years here are Jan's own, 1390 to 1441, both counted: 52. The note's markup comes from
    // the list and must arrive escaped.
    QCOMPARE(QToolTip::text(), u"<qt>Shared years: 1390\u20131441 (52)<br>born about 1390, flourished 1422\u20131441 "
                               "\u00b7 early netherlandish<br><i>&lt;b&gt;Oil&lt;/b&gt; &amp; light</i></qt>"_s);
    // The tip is a window of the application and could still be showing in the next test.
    QToolTip::hideText();
}

void TestDetails::openLink_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name"); // typed into the Musicians selector
    QTest::addColumn<QStringList>("links"); // the entries; empty: no Open Link

    QTest::newRow("result line, one link")
        << u"lstbxMusicians"_s << u"Johann"_s
        << QStringList{u"https://en.wikipedia.org/wiki/Johann_Sebastian_Bach"_s};
    QTest::newRow("selector, one link") << u"cmbxMusicians"_s << u"Johann"_s
                                        << QStringList{u"https://en.wikipedia.org/wiki/Johann_Sebastian_Bach"_s};
    QTest::newRow("selector, two links")
        << u"cmbxMusicians"_s << u"Georg"_s
        << QStringList{u"https://en.wikipedia.org/wiki/George_Frideric_Handel"_s,
                       u"https://example.org/handel?a=1&b=2"_s};
    // No links means that the entry must be missing from the menu, not just disabled.
    QTest::newRow("selector, no link") << u"cmbxMusicians"_s << u"Anton"_s << QStringList{};
}

// "Open Link" is there when the record has a link, and hands it to the desktop; with several
// links it leads to a menu of them, each as written.
void TestDetails::openLink()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QStringList, links);
    // Declared before the window, so the handlers are in place before a link can be opened and are
    // removed after the window is gone.
    UrlRecorder urls;
    TfContemporaries window;
    showActive(&window);
    ArtistSelector *musicians = window.selector(ArtistCategory::Musicians);
    musicians->setFocus();
    typeText(musicians, name);
    QVERIFY(musicians->currentIndex() >= 0);
    auto *source = window.findChild<QWidget *>(widget);
    QApplication::setActiveWindow(&window);
    // The context menu key acts on the focused widget, so the list or the selector has to have the
    // focus before the key is sent.
    source->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(source->hasFocus());
    // In a result list the menu is for the current line, so the line of the chosen artist is made
    // current. The selector already has its artist.
    if (auto *list = qobject_cast<ResultListView *>(source)) {
        const QString shown = musicians->currentText();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->model()->index(row, 0).data().toString().startsWith(shown))
                list->setCurrentIndex(list->model()->index(row, 0));
        }
    }

    // One round for each link, opening the first, then the second. Without links there is still
    // one round, which checks the menu and returns.
    for (int entry = 0; entry < qMax(1, int(links.size())); ++entry) {
        QStringList entries;
        QStringList subEntries;
        // Set up before the key is pressed, since an open menu may hold the test in its own event
        // loop. The callback just notes the entries and triggers; the checks wait until after it,
        // where a failed QVERIFY ends the test and not merely the callback.
        WhenMenuOpens menu([&](QMenu *open) {
            entries = entryTexts(open);
            for (QAction *action : open->actions()) {
                if (shownCaption(action->text()) != u"Open Link")
                    continue;
                // With several links the entry has a menu of its own and the round's number picks
                // the link. With one link the entry opens it directly.
                if (QMenu *each = action->menu()) {
                    subEntries = entryTexts(each);
                    each->actions().at(entry)->trigger();
                } else {
                    action->trigger();
                }
            }
        });
        QTest::keyClick(source, Qt::Key_Menu);
        QTRY_COMPARE(menu.opened, 1);
        if (links.isEmpty()) {
            QVERIFY2(!entries.contains(u"Open Link"_s), qPrintable(entries.join(u'|')));
            QVERIFY(urls.opened.isEmpty());
            return;
        }
        QVERIFY2(entries.contains(u"Open Link"_s), qPrintable(entries.join(u'|')));
        // Open Link stands directly above Copy All Results.
        QCOMPARE(entries.indexOf(u"Open Link"_s), entries.indexOf(u"Copy All Results"_s) - 1);
        if (links.size() > 1)
            QCOMPARE(subEntries, links);
        // The recorder keeps the addresses of earlier rounds, so the count rises by one each time,
        // and a link opened twice would show.
        QTRY_COMPARE(urls.opened.size(), entry + 1);
        QCOMPARE(urls.opened.back(), QUrl(links[entry]));
        // The next round sends the key again; a menu still open would take it in place of the
        // widget.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
}

// Written out because the tests need the program's own application class, which QTEST_MAIN would
// not create. The application must exist before any widget does, and the exit code is the number
// of failed tests.
int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestDetails test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_details.moc"
