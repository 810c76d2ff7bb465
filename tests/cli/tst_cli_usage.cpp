// SPDX-License-Identifier: GPL-3.0-or-later
// How velmora-cli is used, as its help and manual page tell it: options as they are typed, the
// folder --dir names, and a chart drawn where the session has no runtime folder.
#include "CliRun.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

class TestCliUsage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void helpShowsOptionsAsTyped();
    void dirFolder_data();
    void dirFolder();
    void manualPageTags_data();
    void manualPageTags();
    void chartNeedsNoRuntimeFolder_data();
    void chartNeedsNoRuntimeFolder();

private:
    std::optional<WorkFolder> m_folder;
};

void TestCliUsage::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(QDir().mkdir("lists"));
    qputenv("VELMORA_DIR", QDir("lists").absolutePath().toUtf8());
    QVERIFY(QDir::setCurrent("lists"));
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
    QVERIFY(QDir::setCurrent(".."));
}

void TestCliUsage::cleanup()
{
    m_folder.reset();
}

void TestCliUsage::helpShowsOptionsAsTyped()
{
    // A one-letter option is typed with one dash: -o, not --o.
    const Run chart = cli({"chart", "--help"});
    QCOMPARE(chart.status, 0);
    QVERIFY2(chart.out.contains("\n  -o FILE "), qPrintable(chart.out));
    QVERIFY2(chart.out.contains("\n  --output FILE "), qPrintable(chart.out));
    const Run help = cli({"--help"});
    QVERIFY2(help.out.contains("[--output FILE] [-o FILE] [--width PIXELS]"), qPrintable(help.out));
    for (const Run &run : {chart, help})
        QVERIFY2(!run.out.contains("--o "), qPrintable(run.out));
}

void TestCliUsage::dirFolder_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // on standard error; empty for none
    QTest::addColumn<bool>("madeFolder");

    const QStringList year{"year", "1800"};
    const QStringList add{"add", "poet", "John Keats", "1795", "1821"};
    QTest::newRow("missing, a command that reads")
        << year << "missing" << 1 << "velmora-cli: cannot work in \"missing\": No such file or directory\n"
        << false;
    QTest::newRow("a file in its place") << year << "lists/Poets.txt" << 1
                                         << "velmora-cli: cannot work in \"lists/Poets.txt\": Not a directory\n"
                                         << false;
    QTest::newRow("missing, a command that writes") << add << "missing" << 0 << "" << true;
    QTest::newRow("missing with its parent, a command that writes") << add << "new/lists" << 0 << "" << true;
    QTest::newRow("there, a command that reads") << year << "lists" << 0 << "" << true;
}

void TestCliUsage::dirFolder()
{
    // A --dir folder is made by a command that writes, as the default one is; one that reads says
    // why it cannot work there, and fails.
    QFETCH(QStringList, args);
    QFETCH(QString, dir);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, madeFolder);
    const Run run = cli(QStringList{"--dir", dir} + args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, message);
    QCOMPARE(QFileInfo(dir).isDir(), madeFolder);
    if (args[0] == u"add")
        QCOMPARE(readAll(dir + "/Poets.txt"), QByteArray("John Keats;1795;1821;\r\n"));
}

void TestCliUsage::manualPageTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("description"); // how the text after the tag begins

    QTest::newRow("remove") << "remove CATEGORY NAME [--birth Y] [--death Y]"
                            << "Removes one record";
    QTest::newRow("edit") << "edit CATEGORY NAME [--name N] [--birth Y] [--death Y] [--type T]"
                          << "Corrects one record";
    QTest::newRow("import") << "import CATEGORY FILE"
                            << "Adds every row";
}

void TestCliUsage::manualPageTags()
{
    // Each command's options stand on its line, with the description below, as man shows it.
    QFETCH(QString, tag);
    QFETCH(QString, description);
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MANWIDTH", "80");
    man.setProcessEnvironment(environment);
    man.start("man", {"--warnings", "-E", "UTF-8", "-l", QStringLiteral(VELMORA_MANUAL)});
    QVERIFY2(man.waitForFinished(30'000), "man (from man-db, which ./dev installs) shows the manual page");
    QCOMPARE(man.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
    const QStringList lines = QString::fromUtf8(man.readAllStandardOutput()).split(u'\n');
    const auto at
        = std::find_if(lines.begin(), lines.end(), [&](const QString &line) { return line.simplified() == tag; });
    QVERIFY2(at != lines.end(), qPrintable(lines.join(u'\n')));
    QVERIFY2(std::next(at)->simplified().startsWith(description), qPrintable(*std::next(at)));
}

void TestCliUsage::chartNeedsNoRuntimeFolder_data()
{
    QTest::addColumn<QString>("file");

    for (const char *file : {"chart.png", "chart.svg", "chart.pdf"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestCliUsage::chartNeedsNoRuntimeFolder()
{
    // As under su, cron or ssh: no XDG_RUNTIME_DIR, and nothing to say about it.
    QFETCH(QString, file);
    const Run run = cliProcess({"chart", "year", "1800", "-o", file}, QStringLiteral("unset XDG_RUNTIME_DIR"));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(QFileInfo(file).size() > 0);
}

QTEST_GUILESS_MAIN(TestCliUsage)
#include "tst_cli_usage.moc"
