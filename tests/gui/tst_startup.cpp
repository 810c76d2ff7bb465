// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: what the menu launcher could not do reaches the user through the error
// report, in the user's language, once the main window is up.
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "Translations.h"
#include "VelmoraApplication.h"
#include "VelmoraMainForm.h"

#include <QtGui/QTextDocument>
#include <QtTest/QtTest>

namespace {

const char *const HandOver[] = {"VELMORA_LAUNCH_PROBLEM", "VELMORA_LAUNCH_FOLDER", "VELMORA_LAUNCH_REASON"};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void launchProblemReported_data();
    void launchProblemReported();
    void nothingToldNothingReported_data();
    void nothingToldNothingReported();

private:
    // Shows the main window as the program does, and waits until everything it queued has run.
    void start(TfContemporaries &window);

    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
};

void TestStartup::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
    m_recorder.emplace();
}

void TestStartup::cleanup()
{
    for (const char *name : HandOver)
        qunsetenv(name);
    m_recorder.reset();
    m_folder.reset();
}

void TestStartup::start(TfContemporaries &window)
{
    VelmoraApplication::showMainWindow(window);
    bool queuedAfter = false;
    QMetaObject::invokeMethod(
        &window, [&] { queuedAfter = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(queuedAfter);
    QVERIFY(window.isVisible());
    for (const char *name : HandOver)
        QVERIFY2(!qEnvironmentVariableIsSet(name), name); // not handed on to programs started later
}

void TestStartup::launchProblemReported_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("folder"); // {here}: the folder the program runs in
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");

    const QLocale english = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("seeding failed") << english << "seed"
                                    << "{here}"
                                    << "No space left on device"
                                    << "Velmora could not copy the sample lists into its data folder:\n"
                                       "\"{here}\"\nNo space left on device.";
    QTest::newRow("seeding failed, German") << german << "seed"
                                            << "{here}"
                                            << "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"
                                            << "Velmora konnte die Beispiellisten nicht in seinen Datenordner "
                                               "kopieren:\n„{here}“\nAuf dem Gerät ist kein Speicherplatz mehr "
                                               "verfügbar.";
    QTest::newRow("not created") << english << "create"
                                 << "/read-only/velmora"
                                 << "Read-only file system"
                                 << "Velmora could not create its data folder:\n\"/read-only/velmora\"\n"
                                    "Read-only file system.\nVelmora works in \"{here}\" instead.";
    QTest::newRow("not created, German") << german << "create"
                                         << "/read-only/velmora"
                                         << "Das Dateisystem ist nur lesbar"
                                         << "Velmora konnte seinen Datenordner nicht anlegen:\n„/read-only/velmora“\n"
                                            "Das Dateisystem ist nur lesbar.\nVelmora arbeitet stattdessen in "
                                            "„{here}“.";
    QTest::newRow("not entered, French") << french << "enter"
                                         << "/locked/velmora"
                                         << ""
                                         << "Velmora n’a pas pu ouvrir son dossier de données\u00a0:\n"
                                            "«\u00a0/locked/velmora\u00a0»\nVelmora travaille à la place dans "
                                            "«\u00a0{here}\u00a0».";
    QTest::newRow("a file") << english << "not-folder"
                            << "/home/a/velmora"
                            << ""
                            << "Velmora cannot use its data folder:\n\"/home/a/velmora\"\nIt is not a folder.\n"
                               "Velmora works in \"{here}\" instead.";
    QTest::newRow("a link to nothing, German")
        << german << "dangling-link"
        << "/home/a/velmora"
        << "/media/stick/velmora"
        << "Velmora kann seinen Datenordner nicht verwenden:\n„/home/a/velmora“\nEs ist ein symbolischer Link "
           "auf „/media/stick/velmora“, ein Ziel, das es nicht gibt.\nVelmora arbeitet stattdessen in „{here}“.";
    // The launcher's words are shown as they are: never as markup, never as more lines.
    QTest::newRow("markup and a line break") << english << "create"
                                             << "<b>bold</b>\n<i>velmora</i>"
                                             << "<img src=\"x\">"
                                             << "Velmora could not create its data folder:\n"
                                                "\"<b>bold</b>\uFFFD<i>velmora</i>\"\n<img src=\"x\">.\n"
                                                "Velmora works in \"{here}\" instead.";
}

void TestStartup::launchProblemReported()
{
    QFETCH(QLocale, language);
    QFETCH(QString, problem);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    QFETCH(QString, expected);
    const QString here = QDir::currentPath();
    qputenv("VELMORA_LAUNCH_PROBLEM", problem.toUtf8());
    qputenv("VELMORA_LAUNCH_FOLDER", folder.replace(QStringLiteral("{here}"), here).toUtf8());
    qputenv("VELMORA_LAUNCH_REASON", reason.toUtf8());
    const Translations translations(language);

    TfContemporaries window;
    start(window);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_recorder->messages.size(), 1);
    const MessageRecorder::Message &report = m_recorder->messages.front();
    QCOMPARE(report.kind, MessageBox::Kind::Stop);
    QCOMPARE(report.caption, VelmoraApplication::programTitle());
    QCOMPARE(report.text, expected.replace(QStringLiteral("{here}"), here));
    QVERIFY(!Qt::mightBeRichText(report.text));
}

void TestStartup::nothingToldNothingReported_data()
{
    QTest::addColumn<QString>("problem"); // null: the variable is not set

    QTest::newRow("nothing told") << QString();
    QTest::newRow("an unknown problem") << "rm -rf ~";
}

void TestStartup::nothingToldNothingReported()
{
    QFETCH(QString, problem);
    if (!problem.isNull())
        qputenv("VELMORA_LAUNCH_PROBLEM", problem.toUtf8());
    qputenv("VELMORA_LAUNCH_FOLDER", "/home/a/velmora");

    TfContemporaries window;
    start(window);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_recorder->messages.size(), 0);
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
