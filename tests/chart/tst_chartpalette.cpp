// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's colours: every text it draws reads at 4.5:1 or better on what it is drawn on, in
// the light scheme and the dark one.
#include "ArtistCategory.h"
#include "ChartPalette.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ChartScheme)

namespace {

constexpr qreal MinContrast = 4.5;

// The colour seen where a translucent one lies over an opaque one.
QColor over(const QColor &top, const QColor &bottom)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

} // namespace

class ChartPaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void labelsReadOnWhatTheyAreDrawnOn_data();
    void labelsReadOnWhatTheyAreDrawnOn();
    void schemeFollowsTheWindowColour_data();
    void schemeFollowsTheWindowColour();
    void darkSchemeIsDark();
};

// The definition's own reference points, so the pairs below are measured right.
void ChartPaletteTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x0072B2) << QColor(0x0072B2) << 1.0;
    QTest::newRow("grey 777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("white on bluish green") << QColor(Qt::white) << QColor(0x009E73) << 3.42;
    QTest::newRow("white on vermillion") << QColor(Qt::white) << QColor(0xD55E00) << 3.87;
}

void ChartPaletteTest::contrastRatio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(qreal, ratio);
    QVERIFY2(qAbs(ChartPalette::contrast(one, other) - ratio) < 0.01,
             qPrintable(QString::number(ChartPalette::contrast(one, other))));
    QCOMPARE(ChartPalette::contrast(other, one), ChartPalette::contrast(one, other));
}

void ChartPaletteTest::labelsReadOnWhatTheyAreDrawnOn_data()
{
    QTest::addColumn<QColor>("label");
    QTest::addColumn<QColor>("fill");
    for (const ChartScheme scheme : {ChartScheme::Light, ChartScheme::Dark}) {
        const QString name = scheme == ChartScheme::Light ? u"light"_s : u"dark"_s;
        const QColor background = ChartPalette::background(scheme);
        const QColor spanned = over(ChartPalette::span(scheme), background);
        // A name inside its bar; the chosen artist's bar is its category's colour too, with a
        // bold name.
        for (const ArtistCategory category : AllCategories) {
            const QColor bar = ChartPalette::category(category);
            QTest::addRow("%s: name on a %s bar", qPrintable(name), qPrintable(categoryHeading(category)))
                << ChartPalette::textOn(bar) << bar;
        }
        // Names beside their bars, the title, the legend and the axis, on the background and
        // on the chosen artist's shaded years.
        QTest::addRow("%s: text on the background", qPrintable(name)) << ChartPalette::text(scheme) << background;
        QTest::addRow("%s: text on the span", qPrintable(name)) << ChartPalette::text(scheme) << spanned;
        QTest::addRow("%s: muted text on the background", qPrintable(name))
            << ChartPalette::mutedText(scheme) << background;
        QTest::addRow("%s: muted text on the span", qPrintable(name)) << ChartPalette::mutedText(scheme) << spanned;
        // The year line's and the cursor's labels sit in boxes of the background colour.
        QTest::addRow("%s: year label", qPrintable(name)) << ChartPalette::yearLine(scheme) << background;
        QTest::addRow("%s: cursor label", qPrintable(name)) << ChartPalette::cursor(scheme) << background;
    }
}

void ChartPaletteTest::labelsReadOnWhatTheyAreDrawnOn()
{
    QFETCH(QColor, label);
    QFETCH(QColor, fill);
    const qreal ratio = ChartPalette::contrast(label, fill);
    QVERIFY2(ratio >= MinContrast,
             qPrintable(u"%1 on %2: %3:1"_s.arg(label.name(), fill.name()).arg(ratio, 0, 'f', 2)));
}

void ChartPaletteTest::schemeFollowsTheWindowColour_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<ChartScheme>("scheme");
    QTest::newRow("Fusion light") << QColor(0xEFEFEF) << ChartScheme::Light;
    QTest::newRow("Breeze light") << QColor(0xEFF0F1) << ChartScheme::Light;
    QTest::newRow("Breeze dark") << QColor(0x31363B) << ChartScheme::Dark;
    QTest::newRow("Adwaita dark") << QColor(0x353535) << ChartScheme::Dark;
    QTest::newRow("black") << QColor(Qt::black) << ChartScheme::Dark;
}

void ChartPaletteTest::schemeFollowsTheWindowColour()
{
    QFETCH(QColor, window);
    QFETCH(ChartScheme, scheme);
    QCOMPARE(ChartPalette::schemeFor(window), scheme);
}

void ChartPaletteTest::darkSchemeIsDark()
{
    for (const QColor &colour : {ChartPalette::background(ChartScheme::Dark), ChartPalette::grid(ChartScheme::Dark)})
        QVERIFY2(ChartPalette::luminance(colour) < 0.05, qPrintable(colour.name()));
    QVERIFY(ChartPalette::luminance(ChartPalette::text(ChartScheme::Dark)) > 0.5);
    QVERIFY(ChartPalette::luminance(ChartPalette::background(ChartScheme::Light)) > 0.9);
}

QTEST_GUILESS_MAIN(ChartPaletteTest)
#include "tst_chartpalette.moc"
