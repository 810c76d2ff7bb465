// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's conventions: the command line, shortcuts, the About window, colours on light and
// dark palettes, sharp pictures and translations.
#include "AboutForm.h"
#include "GuiTestSupport.h"
#include "HandbookWindow.h"
#include "SvgIcon.h"
#include "TestSupport.h"
#include "Translations.h"
#include "VelmoraApplication.h"
#include "VelmoraBookLinksForm.h"
#include "VelmoraBuildSettings.h"
#include "VelmoraMainForm.h"

#include <QtCore/QProcess>
#include <QtGui/QDesktopServices>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace {

// WCAG 2's contrast ratio, written out here rather than taken from the program.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return dark;
}

// Records the links handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void helpAndVersionTouchNothing_data();
    void helpAndVersionTouchNothing();
    void ctrlQClosesMainWindow();
    void f1LeadsToAbout();
    void aboutTellsVersionLicenceAndFolder();
    void textsReadableOnPalette_data();
    void textsReadableOnPalette();
    void picturesDrawnFromVectors_data();
    void picturesDrawnFromVectors();
    void germanCaptions();
    void englishCaptionsInCLocale();

private:
    std::optional<WorkFolder> m_folder;
    std::optional<MessageRecorder> m_recorder;
};

void TestDesktop::init()
{
    QVERIFY(m_folder.emplace().isValid());
    QVERIFY(copyLists(QStringLiteral(VELMORA_TEST_DATA "/window")));
    m_recorder.emplace();
}

void TestDesktop::cleanup()
{
    QApplication::setPalette(QPalette());
    m_recorder.reset();
    m_folder.reset();
}

void TestDesktop::helpAndVersionTouchNothing_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("language"); // LANG of the process
    QTest::addColumn<QString>("expected"); // a line of what it prints

    QTest::newRow("version") << "--version"
                             << "C.UTF-8" << QStringLiteral("Velmora " VELMORA_VERSION "\n");
    QTest::newRow("help") << "--help"
                          << "C.UTF-8"
                          << "Shows which artists lived at the same time as a chosen artist, or were alive in a "
                             "chosen year.";
    QTest::newRow("help in German") << "--help"
                                    << "de_DE.UTF-8"
                                    << "Zeigt, welche Künstler zur selben Zeit lebten wie ein gewählter Künstler";
}

void TestDesktop::helpAndVersionTouchNothing()
{
    QFETCH(QString, option);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const QTemporaryDir empty;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    program.setProcessEnvironment(environment); // no display: a window could not open
    program.setWorkingDirectory(empty.path());
    program.start(QStringLiteral(VELMORA_PROGRAM), {option});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(QString::fromUtf8(program.readAllStandardOutput()).contains(expected), qPrintable(expected));
    QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

void TestDesktop::ctrlQClosesMainWindow()
{
    TfContemporaries window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

// F1 opens the handbook, whose About button leads on to About.
void TestDesktop::f1LeadsToAbout()
{
    TfContemporaries window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *handbook = window.findChild<HandbookWindow *>();
    QVERIFY(handbook && handbook->isVisible());
    QString opened;
    QTimer::singleShot(0, &window, [&] {
        QWidget *about = QApplication::activeModalWidget();
        QVERIFY(about);
        opened = about->windowTitle();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    QTest::mouseClick(handbook->findChild<QPushButton *>("btnAbout"), Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("About Velmora"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestDesktop::aboutTellsVersionLicenceAndFolder()
{
    UrlRecorder recorder;
    TfAbout about;
    about.show();
    const auto text = [&](const char *name) { return about.findChild<QLabel *>(QLatin1StringView(name))->text(); };
    QCOMPARE(text("lblName"), QStringLiteral("Velmora"));
    QCOMPARE(text("lblVersion"), QStringLiteral("Version " VELMORA_VERSION));
    QCOMPARE(text("lblLicence"), QStringLiteral("Licence: GPL-3.0-or-later"));
    QCOMPARE(text("lblFolder"), QDir::current().absolutePath());
    QVERIFY(text("lblBooksLink").contains(QStringLiteral("href=\"" VELMORA_BOOKSTORE_URL "\"")));
    QVERIFY(text("lblEmail").contains(QStringLiteral("href=\"mailto:" VELMORA_AUTHOR_EMAIL "\"")));

    QTest::mouseClick(about.findChild<QPushButton *>("btnOpenFolder"), Qt::LeftButton);
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(QDir::current().absolutePath())});
}

void TestDesktop::textsReadableOnPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("designColours"); // navy and maroon themselves

    QTest::newRow("light") << QPalette(QColor(0xef, 0xef, 0xef)) << true;
    QTest::newRow("dark") << darkPalette() << false;
}

void TestDesktop::textsReadableOnPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, designColours);
    const QColor navy(0, 0, 128);
    const QColor maroon(128, 0, 0);

    QApplication::setPalette(palette);
    TfContemporaries main;
    TfBooksLink books;
    TfAbout about;
    for (QWidget *window : std::initializer_list<QWidget *>{&main, &books, &about}) {
        const QColor background = palette.color(QPalette::Window);
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            const QColor text = label->palette().color(QPalette::WindowText);
            QVERIFY2(contrast(text, background) >= 4.5, qPrintable(label->objectName()));
            if (label->text().contains(u'<'))
                QVERIFY2(contrast(label->palette().color(QPalette::Link), background) >= 4.5,
                         qPrintable(label->objectName()));
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            QVERIFY(contrast(button->palette().color(QPalette::ButtonText), button->palette().color(QPalette::Button))
                    >= 4.5);
    }
    const QColor label2 = main.findChild<QLabel *>("Label2")->palette().color(QPalette::WindowText);
    const QColor heading = books.findChild<QLabel *>("Label1")->palette().color(QPalette::WindowText);
    QCOMPARE(label2 == navy, designColours);
    QCOMPARE(heading == maroon, designColours);
    // The same hues, lighter where they are not the design's own.
    QCOMPARE(label2.toHsl().hslHue(), navy.toHsl().hslHue());
    QCOMPARE(heading.toHsl().hslHue(), maroon.toHsl().hslHue());
    QVERIFY(label2.toHsl().lightness() >= navy.toHsl().lightness());
}

void TestDesktop::picturesDrawnFromVectors_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("scale");

    for (const char *picture : {"add-artist", "show-year", "jewel", "pencil", "velmora"}) {
        for (const qreal scale : {1.0, 1.5, 2.0})
            QTest::addRow("%s at %g", picture, scale) << QString::fromLatin1(picture) << scale;
    }
}

void TestDesktop::picturesDrawnFromVectors()
{
    QFETCH(QString, picture);
    QFETCH(qreal, scale);
    const QString file = QStringLiteral(":/pictures/%1.svg").arg(picture);
    const QSize size(16, 16);
    const QIcon icon = svgIcon(file);
    const QPixmap drawn = icon.pixmap(size, scale);
    QCOMPARE(drawn.size(), size * scale); // every device pixel drawn, none stretched from 16 × 16
    QCOMPARE(drawn.devicePixelRatio(), scale);

    QImage expected(size * scale, QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(scale);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    QSvgRenderer(file).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    // The same picture as the vector drawn at full resolution, up to the odd rounding of a colour.
    const QImage image = drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    constexpr int Tolerance = 8;
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    QVERIFY2(worst <= Tolerance, qPrintable(QString::number(worst)));
}

void TestDesktop::germanCaptions()
{
    const Translations german(QLocale(QLocale::German, QLocale::Germany));
    TfContemporaries window;
    QCOMPARE(window.findChild<QLabel *>("lblBibleWriter")->text(), QStringLiteral("Autoren"));
    QCOMPARE(window.findChild<QPushButton *>("btnCheckYear")->text(), QStringLiteral("Für Jahr &zeigen"));
    QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QStringLiteral("Jahr"));
    QCOMPARE(QCoreApplication::translate("MessageBox", "Warning"), QStringLiteral("Warnung"));
    QCOMPARE(QCoreApplication::translate("VelmoraConst", "Stream write error"),
             QStringLiteral("Fehler beim Schreiben"));
}

void TestDesktop::englishCaptionsInCLocale()
{
    const Translations none(QLocale::c());
    TfContemporaries window;
    QCOMPARE(window.windowTitle(), QStringLiteral("\"Velmora\" by Tamsorel (\"Jovrek\" Orvan Telmis)"));
    QCOMPARE(window.findChild<QLabel *>("lblBibleWriter")->text(), QStringLiteral("Authors"));
    QCOMPARE(window.findChild<QPushButton *>("btnCheckYear")->text(), QStringLiteral("&Show for Year"));
    QCOMPARE(window.findChild<QLabel *>("Label2")->text(),
             QStringLiteral("Select an artist from one of the drop-down lists OR enter a year and click the "
                            "\"Show for Year\" button"));
}

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
