// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook: F1 opens it in the user's language, its contents and links lead where they say,
// its search finds and moves, its troubleshooting chapter holds every message the program can
// show, its shortcut tables name the keys the windows really have, and its menu chapter and
// picture names use the program's own words.
#include "AccessibilityRecorder.h"
#include "AddArtistForm.h"
#include "ArtistSelector.h"
#include "ChartExport.h"
#include "ChartModel.h"
#include "EditArtistForm.h"
#include "FindTestSupport.h"
#include "GuiTestSupport.h"
#include "HandbookWindow.h"
#include "MainMenuBar.h"
#include "QueryAnswer.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TestSupport.h"
#include "TimelineView.h"
#include "TimelineWindow.h"
#include "Translations.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtGui/QShortcut>
#include <QtGui/QTextBlock>
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString Pages = u":/docs/handbook/"_s;
const QStringList PageFiles{u"index.html"_s, u"index.de.html"_s, u"index.fr.html"_s};

QByteArray pageBytes(const QString &file)
{
    QFile page(Pages + file);
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// The user's language while it lives: the locale the handbook's page is chosen by, and the
// program's translations with Qt's own.
class UserLanguage final
{
public:
    explicit UserLanguage(const QLocale &locale)
        : m_before(QLocale())
    {
        QLocale::setDefault(locale);
        m_translations.emplace(locale);
    }
    ~UserLanguage() { QLocale::setDefault(m_before); }
    UserLanguage(const UserLanguage &) = delete;
    UserLanguage &operator=(const UserLanguage &) = delete;

private:
    QLocale m_before;
    std::optional<Translations> m_translations;
};

QLocale localeOf(const QString &language)
{
    return QLocale(language == u"en" ? u"en_US"_s : language);
}

// ---- The page's source -----------------------------------------------------------------------

// A stand-in for what the program fills in: %1 in a message, <var> in the handbook.
const QChar Placeholder(0xFFFC);

// Runs of blanks as one, as a page shows them; a no-break space stays what it is.
QString collapsed(QString text)
{
    static const QRegularExpression blanks(u"[ \t\r\n]+"_s);
    text.replace(blanks, u" "_s);
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

struct PageLink
{
    QString element; // "a" or "img"
    QString address;
};

struct ParsedPage
{
    QStringList ids;
    QList<PageLink> links;
    // The headings that the contents list, as (level, id).
    QList<std::pair<int, QString>> headings;
    // The troubleshooting chapter's messages, each <var> a placeholder.
    QStringList messages;
    // Each shortcut table by its id: the keys of each row.
    QHash<QString, QList<QStringList>> keyTables;
    // The menus and items the menu-bar chapter names, in bold.
    QStringList menuNames;
    QString error;
};

ParsedPage parsePage(const QByteArray &bytes)
{
    ParsedPage page;
    QXmlStreamReader xml(bytes);
    bool inTroubleshooting = false;
    std::optional<QString> message;
    QString table;
    std::optional<QStringList> row;
    int cell = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            const QString id = xml.attributes().value(u"id"_s).toString();
            if (!id.isEmpty())
                page.ids.append(id);
            if (name == u"h2" || name == u"h3") {
                if (!id.isEmpty())
                    page.headings.append({name == u"h2" ? 2 : 3, id});
                if (name == u"h2")
                    inTroubleshooting = id == u"troubleshooting";
            } else if (name == u"a" && xml.attributes().hasAttribute(u"href"_s)) {
                page.links.append({u"a"_s, xml.attributes().value(u"href"_s).toString()});
            } else if (name == u"img") {
                page.links.append({u"img"_s, xml.attributes().value(u"src"_s).toString()});
            } else if (name == u"dt" && inTroubleshooting && xml.attributes().value(u"class"_s) == u"message") {
                message.emplace();
            } else if (name == u"var" && message) {
                message->append(Placeholder);
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == u"table") {
                table = id;
            } else if (name == u"tr" && !table.isEmpty()) {
                row.emplace();
                cell = 0;
            } else if (name == u"td" && row) {
                ++cell;
            } else if (name == u"kbd" && row && cell == 1) {
                row->append(xml.readElementText().trimmed());
            } else if (name == u"b" && row && table == u"menu-items") {
                page.menuNames.append(collapsed(xml.readElementText()));
            }
        } else if (xml.isCharacters() && message) {
            message->append(xml.text());
        } else if (xml.isEndElement()) {
            const QStringView name = xml.name();
            if (name == u"dt" && message) {
                page.messages.append(collapsed(*message));
                message.reset();
            } else if (name == u"tr" && row) {
                if (!row->isEmpty())
                    page.keyTables[table].append(*row);
                row.reset();
            } else if (name == u"table") {
                table.clear();
            }
        }
    }
    if (xml.hasError())
        page.error = u"line %1: %2"_s.arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

// ---- The program's messages ------------------------------------------------------------------

struct ProgramMessage
{
    QString context;
    QString source;
    QString comment;
    QList<std::pair<QString, int>> locations;
};

// Messages are the texts of the units that hold nothing else, and every text the windows pass
// to a message box, a status line or a list error. Texts of those units that are not messages
// on their own are named here, each with the reason.
const QStringList MessageContexts{u"VelmoraConst"_s,   u"ListEdit"_s,    u"ListFileError"_s, u"VelmoraApplication"_s,
                                  u"LockWaitDialog"_s, u"ChartExport"_s, u"PrintDialogs"_s,  u"velmora-cli"_s};
const QList<std::pair<QString, QString>> NotMessages{
    {u"LockWaitDialog"_s, u"Cancel"_s}, // the notice's button
    {u"VelmoraApplication"_s, u"\"%1\""_s}, // the start report's line with the folder
    {u"ChartExport"_s, u"Drawing a chart needs a QGuiApplication"_s}, // a fault of the program's making
    // The words of a picture's suggested file name, which the export section shows instead.
    {u"ChartExport"_s, u"contemporaries-of-%1"_s},
    {u"ChartExport"_s, u"artists-alive-in-%1"_s},
    {u"ChartExport"_s, u"artists-alive-in-minus-%1"_s},
    {u"ChartExport"_s, u"timeline"_s},
};

QList<ProgramMessage> readLupdateOutput(const QString &tsFile, QString *error)
{
    QList<ProgramMessage> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            messages.append({context, {}, {}, {}});
        else if (name == u"location" && !messages.isEmpty())
            // Named from the folder of the .ts file.
            messages.back().locations.append(
                {QFileInfo(tsFile).dir().absoluteFilePath(xml.attributes().value(u"filename"_s).toString()),
                 xml.attributes().value(u"line"_s).toInt()});
        else if (name == u"source" && !messages.isEmpty())
            messages.back().source = xml.readElementText();
        else if (name == u"comment" && !messages.isEmpty())
            messages.back().comment = xml.readElementText();
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The statement around a line of a source file: from the end of the one before to its own end.
QString statementAt(const QString &fileName, int line)
{
    static QHash<QString, QString> sources;
    if (!sources.contains(fileName)) {
        QFile file(fileName);
        sources.insert(fileName, file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
    }
    const QString &text = sources[fileName];
    qsizetype lineStart = 0;
    for (int i = 1; i < line && lineStart >= 0; ++i)
        lineStart = text.indexOf(u'\n', lineStart) + 1;
    static const QRegularExpression boundary(u"[;{}]"_s);
    const qsizetype before = text.lastIndexOf(boundary, qMax(qsizetype(0), lineStart - 1));
    const qsizetype after = text.indexOf(u';', lineStart);
    return text.mid(before + 1, (after < 0 ? text.size() : after) - before);
}

bool isMessage(const ProgramMessage &message)
{
    if (NotMessages.contains(std::pair(message.context, message.source)))
        return false;
    if (MessageContexts.contains(message.context))
        return true;
    static const QRegularExpression sink(
        uR"(MessageBox::(inform|warn|show)\s*\(|reportFailure\s*\(|showStatus\s*\(|ListFileError\s*\()"_s);
    return std::any_of(message.locations.begin(), message.locations.end(), [](const auto &location) {
        return statementAt(location.first, location.second).contains(sink);
    });
}

// A message as the handbook writes it: what the program fills in as a placeholder.
QString handbookForm(const QString &message)
{
    static const QRegularExpression filledIn(u"%L?\\d+"_s);
    QString text = message;
    text.replace(filledIn, QString(Placeholder));
    return collapsed(text);
}

// ---- The windows' shortcuts ------------------------------------------------------------------

// The keys a window itself answers: its shortcuts, its actions' keys and the underlined letters of
// its own buttons and labels (not those of Qt's standard buttons, which the platform words).
QSet<QKeySequence> windowShortcuts(const QWidget *window)
{
    const auto ours = [window](const QObject *object) {
        const auto *widget = qobject_cast<const QWidget *>(object);
        return widget && widget->window() == window;
    };
    QSet<QKeySequence> keys;
    for (const QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        if (!ours(shortcut->parent()) || !shortcut->isEnabled())
            continue;
        for (const QKeySequence &key : shortcut->keys())
            keys.insert(key);
    }
    QList<QAction *> actions = window->findChildren<QAction *>();
    actions += window->actions();
    for (const QAction *action : actions) {
        const QList<QObject *> users = action->associatedObjects();
        if (!std::any_of(users.begin(), users.end(), ours))
            continue;
        for (const QKeySequence &key : action->shortcuts())
            keys.insert(key);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() == window && button->isVisibleTo(window)
            && !qobject_cast<const QDialogButtonBox *>(button->parentWidget()))
            keys.insert(QKeySequence::mnemonic(button->text()));
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->window() == window && label->buddy())
            keys.insert(QKeySequence::mnemonic(label->text()));
    }
    keys.remove(QKeySequence());
    return keys;
}

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::PortableText);
}

// Sends a key as a keyboard does, to the widget that has the focus.
void pressKey(QWidget *widget, const QKeySequence &key)
{
    const QKeyCombination combination = key[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

// A window whose table the test reads, and what its controls do with the keys that are not
// shortcuts: an empty text when the key did what it should, else what went wrong.
struct KeysWindow
{
    QWidget *window = nullptr;
    std::function<QString(const QKeySequence &)> tryKey;
};

QString unknownKey(const QKeySequence &key)
{
    return u"the window has no %1"_s.arg(keyText(key));
}

// The hits of the handbook's search box as the browser's selection shows them.
qsizetype shownHit(const HandbookWindow &handbook)
{
    const QTextCursor shown = handbook.browser()->textCursor();
    const auto &hits = handbook.hits();
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hits[i].selectionStart() == shown.selectionStart() && hits[i].selectionEnd() == shown.selectionEnd())
            return qsizetype(i);
    }
    return -1;
}

QTextCursor linkAt(const QTextDocument *document, const QString &address)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (fragment.charFormat().isAnchor() && fragment.charFormat().anchorHref() == address) {
                QTextCursor middle(const_cast<QTextDocument *>(document));
                middle.setPosition(fragment.position() + fragment.length() / 2);
                return middle;
            }
        }
    }
    return {};
}

// Clicks a link of the page with the mouse, once it is in view.
bool clickLink(QTextBrowser *browser, const QString &address)
{
    const QTextCursor link = linkAt(browser->document(), address);
    if (link.isNull())
        return false;
    browser->setTextCursor(link);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// The heading a contents entry leads to is the first line shown, or the page ends below it.
QString headingShown(QTextBrowser *browser, const QString &anchor)
{
    QTextBlock heading;
    for (QTextBlock block = browser->document()->begin(); block.isValid() && !heading.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(anchor))
            heading = block;
    }
    if (!heading.isValid())
        return u"no heading with the anchor %1"_s.arg(anchor);
    const QScrollBar *bar = browser->verticalScrollBar();
    const QRectF place = browser->document()->documentLayout()->blockBoundingRect(heading);
    const int viewTop = bar->value();
    const int viewBottom = viewTop + browser->viewport()->height();
    if (browser->cursorForPosition(QPoint(1, 1)).block() == heading)
        return {};
    if (bar->value() == bar->maximum() && place.top() >= viewTop && place.bottom() <= viewBottom)
        return {};
    return u"%1: heading at %2, view from %3 to %4"_s.arg(anchor).arg(place.top()).arg(viewTop).arg(viewBottom);
}

// The anchor of the contents entry marked as the section shown, empty where none is.
QString sectionMarked(const QTreeWidget *contents)
{
    const QList<QTreeWidgetItem *> marked = contents->selectedItems();
    return marked.size() == 1 ? marked.constFirst()->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

// Records the links handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class TestHandbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void f1OpensInUsersLanguage_data();
    void f1OpensInUsersLanguage();
    void f1AgainRaisesTheSameWindow_data();
    void f1AgainRaisesTheSameWindow();
    void pagesAreWellFormed_data();
    void pagesAreWellFormed();
    void contentsLeadToSections_data();
    void contentsLeadToSections();
    void linksLeadWhereTheySay_data();
    void linksLeadWhereTheySay();
    void clickedLinksAreFollowed();
    void outsideLinksGoToTheDesktop();
    void searchFindsAndMoves();
    void troubleshootingHoldsEveryMessage_data();
    void troubleshootingHoldsEveryMessage();
    void exportNamesAreThoseSuggested_data();
    void exportNamesAreThoseSuggested();
    void menuChapterNamesTheCommands_data();
    void menuChapterNamesTheCommands();
    void shortcutTablesNameTheWindowsKeys_data();
    void shortcutTablesNameTheWindowsKeys();

private:
    TfContemporaries &openMainWindow();
    HandbookWindow *pressF1();
    KeysWindow mainWindowKeys();
    KeysWindow addDialogKeys();
    KeysWindow editDialogKeys();
    KeysWindow findKeys();
    KeysWindow timelineKeys();
    KeysWindow handbookKeys();

    QList<ProgramMessage> m_messages;
    QString m_messagesError;
    std::optional<WorkFolder> m_folder;
    std::unique_ptr<TfContemporaries> m_window;
    std::unique_ptr<QWidget> m_owned;
};

void TestHandbook::initTestCase()
{
    // Every text of the sources with where it stands, as lupdate finds them for the translators.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString ts = scratch.filePath(u"messages.ts"_s);
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                  {QStringLiteral(VELMORA_SOURCE_DIR), u"-locations"_s, u"absolute"_s, u"-no-obsolete"_s, u"-ts"_s, ts});
    QVERIFY2(lupdate.waitForFinished(-1), qPrintable(lupdate.errorString()));
    QCOMPARE(lupdate.exitCode(), 0);
    m_messages = readLupdateOutput(ts, &m_messagesError);
    QVERIFY2(m_messagesError.isEmpty(), qPrintable(m_messagesError));
    m_messages.removeIf([](const ProgramMessage &message) { return !isMessage(message); });
    // The units of messages and each window's own: a rule that found none would find none later.
    for (const QString &context : {u"VelmoraConst"_s, u"ListEdit"_s, u"TfAddPerson"_s, u"TimelineWindow"_s}) {
        QVERIFY2(std::any_of(m_messages.begin(), m_messages.end(),
                             [&](const ProgramMessage &message) { return message.context == context; }),
                 qPrintable(context));
    }
}

void TestHandbook::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
}

void TestHandbook::cleanup()
{
    m_owned.reset();
    m_window.reset();
    m_folder.reset();
}

TfContemporaries &TestHandbook::openMainWindow()
{
    m_window = std::make_unique<TfContemporaries>();
    showActive(m_window.get());
    return *m_window;
}

HandbookWindow *TestHandbook::pressF1()
{
    // A modal window F1 opened instead would wait for an answer: it is closed, and the test fails.
    QTimer refuse;
    connect(&refuse, &QTimer::timeout, &refuse, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    refuse.start(10);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(), Qt::Key_F1);
    const QList<HandbookWindow *> handbooks = m_window->findChildren<HandbookWindow *>();
    return handbooks.size() == 1 ? handbooks.front() : nullptr;
}

void TestHandbook::f1OpensInUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstChapter");
    QTest::addColumn<QString>("search");
    QTest::newRow("English") << u"en"_s << u"index.html"_s << u"Velmora Handbook"_s << u"First steps"_s
                             << u"Search the handbook"_s;
    QTest::newRow("German") << u"de"_s << u"index.de.html"_s << u"Velmora-Handbuch"_s << u"Erste Schritte"_s
                            << u"Im Handbuch suchen"_s;
    QTest::newRow("French") << u"fr"_s << u"index.fr.html"_s << u"Manuel de Velmora"_s << u"Premiers pas"_s
                            << u"Rechercher dans le manuel"_s;
}

void TestHandbook::f1OpensInUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, firstChapter);
    QFETCH(QString, search);
    const UserLanguage user(localeOf(language));
    openMainWindow();
    HandbookWindow *handbook = pressF1();
    QVERIFY(handbook);
    QVERIFY(handbook->isVisible());
    QCOMPARE(handbook->browser()->source(), QUrl(u"qrc:/docs/handbook/"_s + page));
    QCOMPARE(handbook->windowTitle(), title);
    QCOMPARE(handbook->browser()->documentTitle(), title);
    QVERIFY(handbook->contents()->topLevelItemCount() > 5);
    QCOMPARE(handbook->contents()->topLevelItem(0)->text(0), firstChapter);
    QCOMPARE(handbook->searchBox()->placeholderText(), search);
    QVERIFY(!handbook->isModal());
}

void TestHandbook::f1AgainRaisesTheSameWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void TestHandbook::f1AgainRaisesTheSameWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    openMainWindow();
    HandbookWindow *first = pressF1();
    QVERIFY(first);
    showActive(m_window.get());
    QCOMPARE(pressF1(), first);
    QVERIFY(first->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), first);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!first->isVisible());
    showActive(m_window.get());
    QCOMPARE(pressF1(), first);
    QVERIFY(first->isVisible());
}

void TestHandbook::pagesAreWellFormed_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : PageFiles)
        QTest::newRow(qPrintable(file)) << file;
}

// Read as XML, so what a web browser and the window show is what the tests read; every id once.
void TestHandbook::pagesAreWellFormed()
{
    QFETCH(QString, file);
    const QByteArray bytes = pageBytes(file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file));
    QVERIFY(!bytes.contains("<script"));
    const ParsedPage page = parsePage(bytes);
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    QCOMPARE(QSet<QString>(page.ids.begin(), page.ids.end()).size(), page.ids.size());
    QVERIFY(page.headings.size() > 20);
}

void TestHandbook::contentsLeadToSections_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("en") << u"en"_s << u"index.html"_s;
    QTest::newRow("de") << u"de"_s << u"index.de.html"_s;
    QTest::newRow("fr") << u"fr"_s << u"index.fr.html"_s;
}

// One entry per heading, in the page's order, each scrolling its heading to the top; scrolling
// the page moves the current entry along.
void TestHandbook::contentsLeadToSections()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const ParsedPage page = parsePage(pageBytes(file));
    QVERIFY(page.headings.size() > 20);
    HandbookWindow handbook(nullptr, localeOf(language));
    showActive(&handbook);
    QTreeWidget *contents = handbook.contents();
    QList<QTreeWidgetItem *> entries;
    for (QTreeWidgetItemIterator it(contents); *it; ++it)
        entries.append(*it);
    QCOMPARE(entries.size(), page.headings.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i]->data(0, Qt::UserRole).toString(), page.headings[i].second);
        QCOMPARE(entries[i]->parent() == nullptr, page.headings[i].first == 2);
    }
    // From the last entry up, so that each one scrolls the page.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        contents->setCurrentItem(entries[i]);
        const QString problem = headingShown(handbook.browser(), page.headings[i].second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(contents->currentItem(), entries[i]);
        QCOMPARE(contents->selectedItems(), QList<QTreeWidgetItem *>{entries[i]});
    }
    // A click on an entry far down the page, with the mouse.
    QTreeWidgetItem *last = entries.back();
    contents->scrollToItem(last);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(last).center());
    QVERIFY(headingShown(handbook.browser(), page.headings.back().second).isEmpty());
    // The page scrolled by hand: the entry of the section at the top is marked, while the
    // current entry, which a screen reader takes for the focus, stays where it was.
    const QString middle = page.headings[page.headings.size() / 2].second;
    QTreeWidgetItem *before = contents->currentItem();
    handbook.browser()->setFocus();
    handbook.browser()->scrollToAnchor(middle);
    QCOMPARE(sectionMarked(contents), middle);
    QCOMPARE(contents->currentItem(), before);
    // Coming into the contents with the keys leaves the page where it is; Down goes on from
    // the section shown.
    const int scrolled = handbook.browser()->verticalScrollBar()->value();
    handbook.searchBox()->setFocus();
    for (int tab = 0; tab < 2; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), contents);
    QCOMPARE(handbook.browser()->verticalScrollBar()->value(), scrolled);
    QCOMPARE(contents->currentItem()->data(0, Qt::UserRole).toString(), middle);
    QTest::keyClick(contents, Qt::Key_Down);
    const QString next = page.headings[page.headings.size() / 2 + 1].second;
    QCOMPARE(sectionMarked(contents), next);
    const QString problem = headingShown(handbook.browser(), next);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestHandbook::linksLeadWhereTheySay_data()
{
    pagesAreWellFormed_data();
}

// Every link inside the handbook leads to a page and a place that exist, every picture is there.
void TestHandbook::linksLeadWhereTheySay()
{
    QFETCH(QString, file);
    const ParsedPage page = parsePage(pageBytes(file));
    QVERIFY(page.links.size() > 10);
    const QUrl base(u"qrc:/docs/handbook/"_s + file);
    QStringList broken;
    int outside = 0;
    for (const PageLink &link : page.links) {
        const QUrl target = base.resolved(QUrl(link.address));
        if (target.scheme() != u"qrc") {
            ++outside;
            if (target.scheme() != u"https" && target.scheme() != u"mailto")
                broken.append(link.address + u": neither in the handbook nor a web or mail address"_s);
            continue;
        }
        const QString resource = u':' + target.path();
        if (!QFile::exists(resource)) {
            broken.append(link.address + u": no "_s + resource);
            continue;
        }
        if (link.element == u"a" && target.hasFragment()
            && !parsePage(pageBytes(QFileInfo(target.path()).fileName())).ids.contains(target.fragment()))
            broken.append(link.address + u": no such place"_s);
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u"; "_s)));
    QVERIFY(outside >= 1);
}

// A click on a link to a place in the page scrolls there; one to another language's page shows
// that page with its own contents; Alt+Left comes back.
void TestHandbook::clickedLinksAreFollowed()
{
    HandbookWindow handbook(nullptr, localeOf(u"en"_s));
    showActive(&handbook);
    QTextBrowser *browser = handbook.browser();
    QVERIFY(clickLink(browser, u"#troubleshooting"_s));
    QTRY_VERIFY(headingShown(browser, u"troubleshooting"_s).isEmpty());
    QCOMPARE(sectionMarked(handbook.contents()), u"troubleshooting"_s);

    browser->verticalScrollBar()->setValue(0);
    QVERIFY(clickLink(browser, u"index.de.html"_s));
    QTRY_COMPARE(browser->source(), QUrl(u"qrc:/docs/handbook/index.de.html"_s));
    QCOMPARE(handbook.contents()->topLevelItem(0)->text(0), u"Erste Schritte"_s);

    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment), QUrl(u"qrc:/docs/handbook/index.html"_s));
    QCOMPARE(handbook.contents()->topLevelItem(0)->text(0), u"First steps"_s);
}

void TestHandbook::outsideLinksGoToTheDesktop()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
    const ParsedPage page = parsePage(pageBytes(u"index.html"_s));
    const auto outside = std::find_if(page.links.begin(), page.links.end(),
                                      [](const PageLink &link) { return link.address.startsWith(u"https:"_s); });
    QVERIFY(outside != page.links.end());
    HandbookWindow handbook(nullptr, localeOf(u"en"_s));
    showActive(&handbook);
    const QUrl shown = handbook.browser()->source();
    QVERIFY(clickLink(handbook.browser(), outside->address));
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(outside->address)});
    QCOMPARE(handbook.browser()->source(), shown);
}

// Every hit highlighted; Enter and F3 move on, Shift with them back, both round the ends.
void TestHandbook::searchFindsAndMoves()
{
    HandbookWindow handbook(nullptr, localeOf(u"en"_s));
    showActive(&handbook);
    QTextBrowser *browser = handbook.browser();
    QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *search = handbook.searchBox();
    QTRY_VERIFY(search->hasFocus());
    typeText(search, u"velmora-cli"_s);

    const auto count = qsizetype(browser->document()->toPlainText().count(u"velmora-cli"_s, Qt::CaseInsensitive));
    QVERIFY(count > 5);
    QCOMPARE(qsizetype(handbook.hits().size()), count);
    QCOMPARE(browser->extraSelections().size(), count);
    for (const QTextCursor &hit : handbook.hits())
        QCOMPARE(hit.selectedText().toLower(), u"velmora-cli"_s);
    QCOMPARE(shownHit(handbook), 0); // the page was at its top
    auto *status = handbook.findChild<QLabel *>(u"lblSearchStatus"_s);
    QCOMPARE(status->text(), u"1 of %1"_s.arg(count));

    // A hit out of sight comes a third of the way down, with the text before it in view.
    QScrollBar *bar = browser->verticalScrollBar();
    int scrolledFrom = bar->value();
    const auto inView = [&] {
        const QRect hit = browser->cursorRect();
        const int third = browser->viewport()->height() / 3;
        const bool scrolled = std::exchange(scrolledFrom, bar->value()) != bar->value();
        if (scrolled && bar->value() != bar->maximum() && qAbs(hit.top() - third) > hit.height())
            return false;
        return browser->viewport()->rect().contains(hit);
    };
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(shownHit(handbook), 1);
    QVERIFY(inView());
    QTest::keyClick(search, Qt::Key_F3);
    QCOMPARE(shownHit(handbook), 2);
    QVERIFY(inView());
    QCOMPARE(status->text(), u"3 of %1"_s.arg(count));
    QTest::keyClick(search, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(search, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(shownHit(handbook), 0);
    QTest::keyClick(search, Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(shownHit(handbook), count - 1);
    QVERIFY(inView());
    QTest::keyClick(search, Qt::Key_Enter);
    QCOMPARE(shownHit(handbook), 0);
    QVERIFY(search->hasFocus());

    // Typing on goes on from the hit shown.
    QTest::keyClick(search, Qt::Key_F3);
    const int second = handbook.hits()[1].selectionStart();
    typeText(search, u" c"_s);
    QVERIFY(!handbook.hits().empty());
    QVERIFY(browser->textCursor().selectionStart() >= second);
    QCOMPARE(browser->textCursor().selectedText().toLower(), u"velmora-cli c"_s);

    search->selectAll();
    typeText(search, u"zzqxj"_s);
    QVERIFY(handbook.hits().empty());
    QVERIFY(browser->extraSelections().isEmpty());
    QVERIFY(!browser->textCursor().hasSelection());
    QCOMPARE(status->text(), u"Not found"_s);
}

void TestHandbook::troubleshootingHoldsEveryMessage_data()
{
    contentsLeadToSections_data();
}

// Each message in the language's words, as the program shows it (a report box ends it with a
// full stop); each entry of the chapter a message the program has.
void TestHandbook::troubleshootingHoldsEveryMessage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QVERIFY2(m_messages.size() > 30, "the rule of what a message is finds too few");
    const ParsedPage page = parsePage(pageBytes(file));
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    const UserLanguage user(localeOf(language));
    QSet<QString> shown;
    QStringList missing;
    for (const ProgramMessage &message : m_messages) {
        // velmora-cli loads no translation: its own texts are printed as written.
        const QByteArray comment = message.comment.toUtf8();
        const QString text = message.context == u"velmora-cli"
            ? message.source
            : QCoreApplication::translate(message.context.toUtf8().constData(), message.source.toUtf8().constData(),
                                          comment.isEmpty() ? nullptr : comment.constData());
        const QString plain = handbookForm(text);
        const QString reported = handbookForm(VelmoraApplication::withFullStop(text));
        shown << plain << reported;
        if (!page.messages.contains(plain) && !page.messages.contains(reported))
            missing.append(u"%1 (%2)"_s.arg(text, message.context));
    }
    QStringList unknown;
    for (const QString &entry : page.messages) {
        if (!shown.contains(entry))
            unknown.append(entry);
    }
    for (const QString &text : missing)
        qWarning().noquote() << "not in the troubleshooting chapter:" << text;
    for (const QString &text : unknown)
        qWarning().noquote() << "not a message of the program:" << text;
    QVERIFY2(missing.isEmpty() && unknown.isEmpty(),
             qPrintable(u"%1 missing, %2 unknown, listed above"_s.arg(missing.size()).arg(unknown.size())));
}

void TestHandbook::exportNamesAreThoseSuggested_data()
{
    contentsLeadToSections_data();
}

// The file names the export section gives as examples are those the file dialog suggests in the
// language, for both kinds of query.
void TestHandbook::exportNamesAreThoseSuggested()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const QString page = QString::fromUtf8(pageBytes(file));
    const qsizetype section = page.indexOf(u"<h3 id=\"timeline-export\">"_s);
    QVERIFY(section >= 0);
    const QString text = page.mid(section, page.indexOf(u"<h"_s, section + 1) - section);
    const UserLanguage user(localeOf(language));
    const QList<QueryAnswer> answers{
        QueryAnswer::ofArtist(ArtistCategory::Musicians, "Johann Sebastian Bach", {1685, 1750}, {}),
        QueryAnswer::ofYear(1750, {}),
    };
    for (const QueryAnswer &answer : answers) {
        const QString name = suggestedChartName(ChartModel(answer)) + u".png"_s;
        QVERIFY2(text.contains(u"<code>"_s + name + u"</code>"_s), qPrintable(name));
    }
}

void TestHandbook::menuChapterNamesTheCommands_data()
{
    contentsLeadToSections_data();
}

// The menu-bar chapter names every menu and item of the window's menu bar, in the program's own
// words in that language. Undo and Redo take their words from Qt's translations, and the kinds of
// artist are the categories' names: the chapter describes those instead of naming them.
void TestHandbook::menuChapterNamesTheCommands()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const ParsedPage page = parsePage(pageBytes(file));
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    const UserLanguage user(localeOf(language));
    auto *bar = openMainWindow().findChild<MainMenuBar *>();
    QVERIFY(bar);
    const QList<QAction *> described{bar->editMenu()->actions().at(0), bar->editMenu()->actions().at(1)};
    QStringList missing;
    int named = 0;
    for (QMenu *menu : {bar->fileMenu(), bar->editMenu(), bar->viewMenu(), bar->helpMenu()}) {
        QStringList texts{menu->title()};
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->isCheckable() && !described.contains(action))
                texts.append(action->text());
        }
        for (QString &text : texts) {
            text.remove(u'&');
            ++named;
            if (!page.menuNames.contains(text))
                missing.append(text);
        }
    }
    QVERIFY(named > 15);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
}

KeysWindow TestHandbook::mainWindowKeys()
{
    TfContemporaries &window = openMainWindow();
    ArtistSelector *musicians = window.selector(ArtistCategory::Musicians);
    musicians->setFocus();
    typeText(musicians, u"Johann"_s);
    return {&window, [this](const QKeySequence &key) -> QString {
                TfContemporaries &window = *m_window;
                const int code = key[0].toCombined();
                if (code == Qt::Key_Enter || code == Qt::Key_Return) {
                    // On Händel's line among Bach's contemporaries.
                    ResultListView *list = window.resultList(ArtistCategory::Musicians);
                    list->setFocus();
                    list->setCurrentIndex(list->model()->index(1, 0));
                    pressKey(list, key);
                    const QString chosen = window.selector(ArtistCategory::Musicians)->currentText();
                    return chosen == u"Georg Friedrich H\u00e4ndel" ? QString() : u"Enter chose %1"_s.arg(chosen);
                }
                if (code == Qt::Key_Menu || code == (Qt::SHIFT | Qt::Key_F10).toCombined()) {
                    ResultListView *list = window.resultList(ArtistCategory::Musicians);
                    list->setFocus();
                    WhenMenuOpens menu([](QMenu *) {});
                    pressKey(list, key);
                    return menu.opened == 1 ? QString() : u"no context menu"_s;
                }
                static const QList<int> moves{Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp,
                                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
                if (moves.contains(code)) {
                    // From the middle of three names.
                    ArtistSelector *authors = window.selector(ArtistCategory::Authors);
                    authors->setFocus();
                    authors->lineEdit()->clear();
                    typeText(authors, u"C"_s);
                    const int before = authors->currentIndex();
                    pressKey(authors, key);
                    const bool shown = window.results(ArtistCategory::Authors)->rowCount() > 0;
                    return before == 1 && authors->currentIndex() != before && shown ? QString()
                                                                                     : u"the selector did not move"_s;
                }
                return unknownKey(key);
            }};
}

KeysWindow TestHandbook::addDialogKeys()
{
    m_owned = std::make_unique<TfAddPerson>();
    showActive(m_owned.get());
    return {m_owned.get(), [this](const QKeySequence &key) -> QString {
                if (key != QKeySequence(Qt::Key_Escape))
                    return unknownKey(key);
                pressKey(QApplication::focusWidget(), key);
                return m_owned->isVisible() ? u"Esc left the dialog open"_s : QString();
            }};
}

KeysWindow TestHandbook::editDialogKeys()
{
    m_owned = std::make_unique<EditArtistForm>(ArtistCategory::Poets, "John Keats;1795;1821;");
    showActive(m_owned.get());
    return {m_owned.get(), [this](const QKeySequence &key) -> QString {
                if (key != QKeySequence(Qt::Key_Escape))
                    return unknownKey(key);
                pressKey(QApplication::focusWidget(), key);
                return m_owned->isVisible() ? u"Esc left the dialog open"_s : QString();
            }};
}

KeysWindow TestHandbook::findKeys()
{
    m_owned = standaloneFind();
    showActive(m_owned.get());
    return {m_owned.get(), [this](const QKeySequence &key) -> QString {
                auto *find = static_cast<FindArtistForm *>(m_owned.get());
                showActive(find);
                find->searchBox()->setFocus();
                find->searchBox()->setText(u"e"_s);
                if (!QTest::qWaitFor([find] { return find->hitList()->count() >= 3; }))
                    return u"no hits to try the key on"_s;
                find->hitList()->setCurrentRow(1);
                QSignalSpy chosen(find, &FindArtistForm::artistChosen);
                const int code = key[0].toCombined();
                pressKey(find->searchBox(), key);
                if (code == Qt::Key_Up || code == Qt::Key_Down)
                    return find->hitList()->currentRow() == (code == Qt::Key_Up ? 0 : 2) ? QString()
                                                                                          : u"the hits did not move"_s;
                if (code == Qt::Key_Enter || code == Qt::Key_Return)
                    return chosen.size() == 1 && !find->isVisible() ? QString() : u"Enter did not choose and close"_s;
                if (code == (Qt::CTRL | Qt::Key_Enter).toCombined() || code == (Qt::CTRL | Qt::Key_Return).toCombined())
                    return chosen.size() == 1 && find->isVisible() ? QString() : u"Ctrl+Enter did not choose alone"_s;
                if (code == Qt::Key_Escape)
                    return !find->isVisible() && chosen.isEmpty() ? QString() : u"Esc did not close"_s;
                return unknownKey(key);
            }};
}

KeysWindow TestHandbook::timelineKeys()
{
    TfContemporaries &window = openMainWindow();
    ArtistSelector *musicians = window.selector(ArtistCategory::Musicians);
    musicians->setFocus();
    typeText(musicians, u"Ant"_s); // Dvořák, with a dozen contemporaries
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    auto *timeline = window.findChild<TimelineWindow *>();
    if (!timeline)
        return {};
    showActive(timeline);
    return {timeline, [timeline](const QKeySequence &key) -> QString {
                TimelineView *view = timeline->view();
                view->setFocus();
                const int middle = view->model().shownCount() / 2;
                if (middle < 1)
                    return u"too few bars to try the key on"_s;
                view->selectShown(middle);
                view->setCursorYear(1870);
                const auto state = [view] {
                    return QList<double>{double(view->cursorYear().value_or(0)), double(view->selectedRow()),
                                         view->viewport().fromYear, view->viewport().toYear};
                };
                const QList<double> before = state();
                static const QList<int> known{Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                              Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                              Qt::Key_Plus,     Qt::Key_Minus};
                if (!known.contains(key[0].key()) || (key[0].keyboardModifiers() & ~Qt::ShiftModifier))
                    return unknownKey(key);
                pressKey(view, key);
                if (state() == before)
                    return u"the chart did not change"_s;
                if (key[0].key() == Qt::Key_Right && view->cursorYear() != (key[0].keyboardModifiers() ? 1880 : 1871))
                    return u"the year line went to %1"_s.arg(view->cursorYear().value_or(0));
                return {};
            }};
}

KeysWindow TestHandbook::handbookKeys()
{
    m_owned = std::make_unique<HandbookWindow>(nullptr, localeOf(u"en"_s));
    showActive(m_owned.get());
    return {m_owned.get(), [this](const QKeySequence &key) -> QString {
                auto *handbook = static_cast<HandbookWindow *>(m_owned.get());
                const int code = key[0].key();
                if (code != Qt::Key_Enter && code != Qt::Key_Return)
                    return unknownKey(key);
                handbook->searchBox()->setFocus();
                handbook->searchBox()->setText(u"Velmora"_s);
                const auto count = qsizetype(handbook->hits().size());
                const qsizetype before = shownHit(*handbook);
                pressKey(handbook->searchBox(), key);
                const qsizetype step = key[0].keyboardModifiers() & Qt::ShiftModifier ? -1 : 1;
                return count > 2 && shownHit(*handbook) == (before + step + count) % count ? QString()
                                                                                          : u"the hit did not move"_s;
            }};
}

void TestHandbook::shortcutTablesNameTheWindowsKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    using Open = KeysWindow (TestHandbook::*)();
    QTest::addColumn<Open>("open");
    const QList<std::pair<QString, Open>> tables{
        {u"keys-main"_s, &TestHandbook::mainWindowKeys}, {u"keys-add"_s, &TestHandbook::addDialogKeys},
        {u"keys-edit"_s, &TestHandbook::editDialogKeys}, {u"keys-find"_s, &TestHandbook::findKeys},
        {u"keys-timeline"_s, &TestHandbook::timelineKeys}, {u"keys-handbook"_s, &TestHandbook::handbookKeys},
    };
    const QList<std::pair<QString, QString>> languages{
        {u"en"_s, u"index.html"_s}, {u"de"_s, u"index.de.html"_s}, {u"fr"_s, u"index.fr.html"_s}};
    for (const auto &[language, file] : languages) {
        for (const auto &[table, open] : tables)
            QTest::newRow(qPrintable(language + u' ' + table)) << language << file << table << open;
    }
}

// Each key the table names, written as the language's menus write it, is one the window answers;
// each shortcut of the window is in the table.
void TestHandbook::shortcutTablesNameTheWindowsKeys()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, table);
    using Open = KeysWindow (TestHandbook::*)();
    QFETCH(Open, open);
    const ParsedPage page = parsePage(pageBytes(file));
    QVERIFY2(page.keyTables.contains(table), qPrintable(table));
    const UserLanguage user(localeOf(language));
    const KeysWindow keys = (this->*open)();
    QVERIFY(keys.window);
    const QSet<QKeySequence> shortcuts = windowShortcuts(keys.window);

    QStringList problems;
    QSet<QKeySequence> named;
    QList<QKeySequence> handled;
    for (const QStringList &row : page.keyTables[table]) {
        for (const QString &text : row) {
            const QKeySequence key = QKeySequence::fromString(text, QKeySequence::NativeText);
            if (key.isEmpty() || key[0].key() == Qt::Key_unknown || key.count() != 1) {
                problems.append(u"\"%1\" is not a key as the menus write it"_s.arg(text));
                continue;
            }
            named.insert(key);
            if (!shortcuts.contains(key))
                handled.append(key);
        }
    }
    for (const QKeySequence &key : shortcuts) {
        if (!named.contains(key))
            problems.append(u"the window's %1 is not in the table"_s.arg(key.toString(QKeySequence::NativeText)));
    }
    // The keys of the controls, each tried as the table says, once the window's own are counted.
    for (const QKeySequence &key : handled) {
        if (const QString problem = keys.tryKey(key); !problem.isEmpty())
            problems.append(u"%1: %2"_s.arg(key.toString(QKeySequence::NativeText), problem));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestHandbook test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handbook.moc"
