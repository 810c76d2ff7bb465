// SPDX-License-Identifier: GPL-3.0-or-later
// What the timeline makes of the records' details: their reading from the lists, the ends they
// give a bar, the filter box's terms, the hints, and years before AD 1 shown as BC.
#include "ChartDetails.h"
#include "ChartFilter.h"
#include "ChartHint.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartStyle.h"
#include "ChartTestSupport.h"
#include "Contemporaries.h"
#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BarEnd::Kind)

namespace {

using Field = ChartFilter::Field;
using Terms = QList<ChartFilter::Term>;

const ChartRow &rowNamed(const ChartModel &model, const QString &name)
{
    for (const ChartRow &row : model.rows()) {
        if (model.name(row) == name)
            return row;
    }
    qFatal("no row of that name");
}

QStringList shownNames(const ChartModel &model)
{
    QStringList names;
    for (int i = 0; i < model.shownCount(); ++i)
        names.append(model.name(model.shownRow(i)));
    names.sort();
    return names;
}

const QByteArrayList Painters{
    "Painters|Jan van Eyck;1390;1441;born about 1390 | flourished 1422 to 1441 | tags early netherlandish;",
    "Painters|Albrecht Dürer;1471;1528;born in Nuremberg | died in Nuremberg | tags german, renaissance;",
    "Painters|Hans Holbein;1497;1543;born in Augsburg | died in London | tags German;",
    "Painters|Hieronymus Bosch;1450;1516;born about 1450 in 's-Hertogenbosch | tags early netherlandish;",
    "Painters|Master of Flémalle;1406;1444;flourished 1406 to 1444;",
    "Painters|Plain Painter;1450;1500;",
};

} // namespace

class ChartDetailsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterTerms_data();
    void filterTerms();
    void filterNarrowsRows_data();
    void filterNarrowsRows();
    void hiddenCountAndNote();
    void barEnds_data();
    void barEnds();
    void flourishedOnly_data();
    void flourishedOnly();
    void flourishedOnlyFitted();
    void hintsTellTheDetails_data();
    void hintsTellTheDetails();
    void yearsBC_data();
    void yearsBC();
    void axisInYearsBC();
    void hintsInYearsBC();
    void detailsReadFromTheLists();
};

void ChartDetailsTest::filterTerms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Terms>("terms");
    QTest::newRow("empty") << QString() << Terms{};
    QTest::newRow("blanks") << u"  \t "_s << Terms{};
    QTest::newRow("a name") << u"Bach"_s << Terms{{Field::Name, u"bach"_s}};
    QTest::newRow("accents folded") << u"DÜRER"_s << Terms{{Field::Name, u"durer"_s}};
    QTest::newRow("two words") << u"jan  eyck"_s << Terms{{Field::Name, u"jan"_s}, {Field::Name, u"eyck"_s}};
    QTest::newRow("tag") << u"tag:Baroque"_s << Terms{{Field::Tag, u"baroque"_s}};
    QTest::newRow("field in capitals") << u"TAG:baroque"_s << Terms{{Field::Tag, u"baroque"_s}};
    QTest::newRow("place") << u"place:Leipzig"_s << Terms{{Field::Place, u"leipzig"_s}};
    QTest::newRow("quoted tag") << u"tag:\"early netherlandish\""_s
                                << Terms{{Field::Tag, u"early netherlandish"_s}};
    QTest::newRow("quoted field and value") << u"\"tag:early netherlandish\""_s
                                            << Terms{{Field::Tag, u"early netherlandish"_s}};
    QTest::newRow("quoted name") << u"\"van eyck\" tag:x"_s
                                 << Terms{{Field::Name, u"van eyck"_s}, {Field::Tag, u"x"_s}};
    QTest::newRow("open quote runs to the end") << u"place:\"New York"_s << Terms{{Field::Place, u"new york"_s}};
    QTest::newRow("unknown field is a name") << u"re:mix"_s << Terms{{Field::Name, u"re:mix"_s}};
    QTest::newRow("colon first is a name") << u":x"_s << Terms{{Field::Name, u":x"_s}};
    QTest::newRow("empty value left out") << u"tag: bach"_s << Terms{{Field::Name, u"bach"_s}};
    QTest::newRow("empty quotes left out") << u"\"\" bach"_s << Terms{{Field::Name, u"bach"_s}};
}

void ChartDetailsTest::filterTerms()
{
    QFETCH(QString, text);
    QFETCH(Terms, terms);
    const ChartFilter filter(text);
    QCOMPARE(filter.terms(), terms);
    QCOMPARE(filter.isEmpty(), terms.isEmpty());
    QCOMPARE(filter.text(), text);
}

void ChartDetailsTest::filterNarrowsRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    const QStringList all{u"Albrecht Dürer"_s,     u"Hans Holbein"_s,  u"Hieronymus Bosch"_s,
                          u"Jan van Eyck"_s,       u"Master of Flémalle"_s, u"Plain Painter"_s};
    QTest::newRow("none") << QString() << all;
    QTest::newRow("part of a name") << u"van"_s << QStringList{u"Jan van Eyck"_s};
    QTest::newRow("name without accents") << u"durer"_s << QStringList{u"Albrecht Dürer"_s};
    QTest::newRow("name in capitals with accent") << u"FLÉMALLE"_s << QStringList{u"Master of Flémalle"_s};
    QTest::newRow("every word must match") << u"jan bosch"_s << QStringList{};
    QTest::newRow("tag, letter case ignored") << u"tag:german"_s
                                              << QStringList{u"Albrecht Dürer"_s, u"Hans Holbein"_s};
    QTest::newRow("tag is a whole tag") << u"tag:germ"_s << QStringList{};
    QTest::newRow("quoted tag") << u"tag:\"early netherlandish\""_s
                                << QStringList{u"Hieronymus Bosch"_s, u"Jan van Eyck"_s};
    QTest::newRow("unquoted, two terms") << u"tag:early netherlandish"_s << QStringList{};
    QTest::newRow("place of birth or death") << u"place:london"_s << QStringList{u"Hans Holbein"_s};
    QTest::newRow("part of a place") << u"place:hertogen"_s << QStringList{u"Hieronymus Bosch"_s};
    QTest::newRow("place and name") << u"place:nuremberg albrecht"_s << QStringList{u"Albrecht Dürer"_s};
    QTest::newRow("place and another name") << u"place:nuremberg hans"_s << QStringList{};
    QTest::newRow("a record without details") << u"tag:plain"_s << QStringList{};
}

void ChartDetailsTest::filterNarrowsRows()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    ChartModel model = modelOf(Painters);
    model.setFilter(ChartFilter(filter));
    QCOMPARE(shownNames(model), shown);
    QCOMPARE(model.hiddenByFilter(), int(Painters.size()) - int(shown.size()));
}

void ChartDetailsTest::hiddenCountAndNote()
{
    QByteArrayList records = Painters;
    records.append("Musicians|Johann Sebastian Bach;1685;1750;tags baroque, german;");
    ChartModel model = modelOf(records);
    model.setFilter(ChartFilter(u"tag:german"_s));
    QCOMPARE(model.shownCount(), 3);
    QCOMPARE(model.hiddenByFilter(), 4);
    QCOMPARE(ChartHint::filterNote(model), u"4 hidden by the filter “tag:german”"_s);
    // A category switched off hides its rows itself: the filter's count leaves them out.
    model.setEnabled(ArtistCategory::Painters, false);
    QCOMPARE(model.shownCount(), 1);
    QCOMPARE(model.hiddenByFilter(), 0);
    model.setEnabled(ArtistCategory::Painters, true);
    QCOMPARE(model.hiddenByFilter(), 4);
    // The legend says so, in every picture of the chart.
    ChartOptions options;
    options.textWidth = fixedTextWidth;
    ChartViewport viewport;
    viewport.fromYear = 1380;
    viewport.toYear = 1760;
    const ChartLayout layout(model, viewport, QSizeF(1600, 400), options);
    QCOMPARE(layout.filterNote(), ChartHint::filterNote(model));
    QVERIFY(layout.filterNoteRect().top() >= layout.legend().first().rect.top());
    QVERIFY(layout.filterNoteRect().bottom() <= layout.axisRect().top());
    for (const LegendPlace &entry : layout.legend())
        QVERIFY(!entry.rect.intersects(layout.filterNoteRect()));
    // No filter, no note; details that arrive later are filtered as they come.
    model.setFilter(ChartFilter());
    QCOMPARE(ChartLayout(model, viewport, QSizeF(1600, 400), options).filterNote(), QString());
    ChartModel late(annotated(records).answer);
    late.setFilter(ChartFilter(u"tag:german"_s));
    QCOMPARE(late.shownCount(), 0);
    late.setDetails(annotated(records).details);
    QCOMPARE(late.shownCount(), 3);
}

void ChartDetailsTest::barEnds_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<BarEnd::Kind>("start");
    QTest::addColumn<double>("startFrom");
    QTest::addColumn<double>("startTo");
    QTest::addColumn<BarEnd::Kind>("end");
    QTest::addColumn<double>("endFrom");
    QTest::addColumn<double>("endTo");
    using K = BarEnd::Kind;
    QTest::newRow("plain") << "A;1400;1450;"_ba << K::Known << 0.0 << 0.0 << K::Known << 0.0 << 0.0;
    QTest::newRow("exact dates") << "A;1400;1450;born 1400-03-02 | died 1450;"_ba << K::Known << 0.0 << 0.0
                                 << K::Known << 0.0 << 0.0;
    QTest::newRow("born about") << "A;1400;1450;born about 1400;"_ba << K::Fuzzy << 1390.0 << 1410.0 << K::Known
                                << 0.0 << 0.0;
    QTest::newRow("died about, EDTF") << "A;1400;1450;died 1450~;"_ba << K::Known << 0.0 << 0.0 << K::Fuzzy
                                      << 1441.0 << 1461.0;
    QTest::newRow("uncertain") << "A;1400;1450;born 1400?;"_ba << K::Fuzzy << 1390.0 << 1410.0 << K::Known << 0.0
                               << 0.0;
    QTest::newRow("born between") << "A;1400;1450;born between 1395 and 1402;"_ba << K::Fuzzy << 1395.0 << 1403.0
                                  << K::Known << 0.0 << 0.0;
    QTest::newRow("died between") << "A;1400;1450;died between 1448 and 1452;"_ba << K::Known << 0.0 << 0.0
                                  << K::Fuzzy << 1448.0 << 1453.0;
    QTest::newRow("born before") << "A;1400;1450;born before 1400;"_ba << K::Earlier << 0.0 << 0.0 << K::Known
                                 << 0.0 << 0.0;
    QTest::newRow("born after") << "A;1400;1450;born after 1400;"_ba << K::Later << 0.0 << 0.0 << K::Known << 0.0
                                << 0.0;
    QTest::newRow("died before") << "A;1400;1450;died before 1450;"_ba << K::Known << 0.0 << 0.0 << K::Earlier
                                 << 0.0 << 0.0;
    QTest::newRow("died after") << "A;1400;1450;died after 1450;"_ba << K::Known << 0.0 << 0.0 << K::Later << 0.0
                                << 0.0;
    QTest::newRow("about BC, as the lists count") << "A;-800;-701;born about 800 BC | died about 701 BC;"_ba
                                                  << K::Fuzzy << -810.0 << -790.0 << K::Fuzzy << -710.0 << -690.0;
    QTest::newRow("a place alone") << "A;1400;1450;born in Ghent;"_ba << K::Known << 0.0 << 0.0 << K::Known << 0.0
                                   << 0.0;
    QTest::newRow("birth year not given keeps its fade") << "A;;1450;born about 1400 | died before 1450;"_ba
                                                         << K::Known << 0.0 << 0.0 << K::Earlier << 0.0 << 0.0;
    QTest::newRow("work within a longer life")
        << "A;1685;1750;flourished 1703 to 1750;"_ba << K::Known << 0.0 << 0.0 << K::Known << 0.0 << 0.0;
    QTest::newRow("work within a life, ends from the dates")
        << "A;1400;1450;born about 1400 | died after 1450 | flourished 1400 to 1450;"_ba << K::Fuzzy << 1390.0 << 1410.0
        << K::Later << 0.0 << 0.0;
    QTest::newRow("birth after death drawn as stored") << "A;1450;1400;born about 1450;"_ba << K::Known << 0.0
                                                       << 0.0 << K::Known << 0.0 << 0.0;
}

void ChartDetailsTest::barEnds()
{
    QFETCH(QByteArray, record);
    QFETCH(BarEnd::Kind, start);
    QFETCH(double, startFrom);
    QFETCH(double, startTo);
    QFETCH(BarEnd::Kind, end);
    QFETCH(double, endFrom);
    QFETCH(double, endTo);
    const ChartModel model = modelOf({"Painters|" + record});
    const ChartRow &row = model.rows().front();
    const RowShape shape = model.shape(row);
    QVERIFY(!shape.flourishedOnly);
    QCOMPARE(shape.start.kind, start);
    QCOMPARE(shape.end.kind, end);
    if (start == BarEnd::Kind::Fuzzy) {
        QCOMPARE(shape.start.fuzzFrom, startFrom);
        QCOMPARE(shape.start.fuzzTo, startTo);
    }
    if (end == BarEnd::Kind::Fuzzy) {
        QCOMPARE(shape.end.fuzzFrom, endFrom);
        QCOMPARE(shape.end.fuzzTo, endTo);
    }
    // The stored years still place the bar.
    const RowYears years = rowYears(row);
    QCOMPARE(years.valid, row.birth || row.death);
    QCOMPARE(std::optional<qint32>(row.birth), parseYear(ExtractField(2, record)));
}

void ChartDetailsTest::flourishedOnly_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("dotted");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    // Dotted only where the stored years tell no life beyond the years of work.
    QTest::newRow("years not given") << "Unknown years;;;flourished 1420 to 1450 | died in Bruges;"_ba << true
                                     << qint64(1420) << qint64(1450);
    QTest::newRow("once, years not given") << "Once;;;flourished 1425;"_ba << true << qint64(1425) << qint64(1425);
    QTest::newRow("years not numbers") << "Guess;c.1420;1450?;flourished 1420 to 1450;"_ba << true << qint64(1420)
                                       << qint64(1450);
    QTest::newRow("stored span is the work")
        << "Master;1420;1450;flourished 1420 to 1450;"_ba << true << qint64(1420) << qint64(1450);
    QTest::newRow("stored span inside the work")
        << "Inside;1425;1440;flourished 1420 to 1450;"_ba << true << qint64(1420) << qint64(1450);
    QTest::newRow("once, stored as that year")
        << "Once;1425;1425;flourished 1425;"_ba << true << qint64(1425) << qint64(1425);
    QTest::newRow("birth alone, inside the work")
        << "Born;1430;;flourished 1420 to 1450;"_ba << true << qint64(1420) << qint64(1450);
    QTest::newRow("BC, inside the work") << "Old;-620;-600;flourished 630 BC to 600 BC;"_ba << true << qint64(-630)
                                         << qint64(-600);
    // A life the stored years give keeps its bar.
    QTest::newRow("work late in a life") << "Bach;1685;1750;flourished 1703 to 1750;"_ba << false << qint64(1685)
                                         << qint64(1750);
    QTest::newRow("work inside a life") << "Master;1400;1460;flourished 1420 to 1450;"_ba << false << qint64(1400)
                                        << qint64(1460);
    QTest::newRow("death after the work")
        << "Late;1420;1460;flourished 1420 to 1450;"_ba << false << qint64(1420) << qint64(1460);
    QTest::newRow("once, inside a life") << "Once;1400;1460;flourished 1425;"_ba << false << qint64(1400)
                                         << qint64(1460);
    QTest::newRow("birth alone, before the work") << "Born;1400;;flourished 1420 to 1450;"_ba << false << qint64(1400)
                                                  << qint64(1400 + ChartStyle::FadeYears - 1);
    QTest::newRow("death alone, after the work") << "Died;;1460;flourished 1420 to 1450;"_ba << false
                                                 << qint64(1460 - ChartStyle::FadeYears + 1) << qint64(1460);
    QTest::newRow("BC, a life around the work")
        << "Old;-650;-580;flourished 630 BC to 600 BC;"_ba << false << qint64(-650) << qint64(-580);
    QTest::newRow("a date of birth") << "Known;1400;1460;born about 1400 | flourished 1420 to 1450;"_ba << false
                                     << qint64(1400) << qint64(1460);
    QTest::newRow("a date of birth, span the work")
        << "Known;1420;1450;born 1420 | flourished 1420 to 1450;"_ba << false << qint64(1420) << qint64(1450);
}

void ChartDetailsTest::flourishedOnly()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, dotted);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    const ChartModel model = modelOf({"Painters|" + record});
    const ChartRow &row = model.rows().front();
    const RowShape shape = model.shape(row);
    using Years = std::optional<std::pair<qint64, qint64>>;
    QCOMPARE(shape.flourishedOnly, dotted ? Years({from, to}) : Years());
    // Drawn over those years, or over the stored ones as any other bar.
    ChartOptions options;
    options.textWidth = fixedTextWidth;
    ChartViewport viewport;
    viewport.fromYear = -700;
    viewport.toYear = 1800;
    const ChartLayout layout(model, viewport, QSizeF(25000, 300), options);
    QCOMPARE(layout.bars().size(), 1);
    const BarPlace &place = layout.bars().front();
    QCOMPARE(place.dotted, dotted);
    QCOMPARE(place.bar.left(), layout.xOf(double(from)));
    QCOMPARE(place.bar.right(), layout.xOf(double(to + 1)));
}

void ChartDetailsTest::flourishedOnlyFitted()
{
    // Fitting shows the years of work and the fades too.
    const auto [from, to] = modelOf({"Painters|Unknown years;;;flourished 1420 to 1450;",
                                     "Painters|About;1500;1510;born about 1500 | died about 1510;"})
                                .fittedYears();
    QVERIFY2(from < 1420 && to > 1521, qPrintable(u"%1 to %2"_s.arg(from).arg(to)));
}

void ChartDetailsTest::hintsTellTheDetails_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << "A;1390;1441;"_ba << QString();
    QTest::newRow("about, flourished, tags")
        << "A;1390;1441;born about 1390 | flourished 1422 to 1441 | tags early netherlandish;"_ba
        << u"born about 1390, flourished 1422–1441 · early netherlandish"_s;
    QTest::newRow("before") << "A;1450;1530;died before 1530;"_ba << u"died before 1530"_s;
    QTest::newRow("after") << "A;1450;1530;born after 1450;"_ba << u"born after 1450"_s;
    QTest::newRow("between") << "A;1432;1530;born between 1430 and 1435;"_ba << u"born between 1430 and 1435"_s;
    QTest::newRow("uncertain") << "A;1450;1530;died 1530?;"_ba << u"died 1530?"_s;
    QTest::newRow("days and places") << "A;1685;1750;born 1685-03-21 in Eisenach | died 1750-07-28 in Leipzig;"_ba
                                     << u"born 21 March 1685 in Eisenach, died 28 July 1750 in Leipzig"_s;
    QTest::newRow("places alone") << "A;1471;1528;born in Nuremberg | died in Nuremberg;"_ba
                                  << u"born in Nuremberg, died in Nuremberg"_s;
    QTest::newRow("flourished once") << "A;1400;1460;flourished 1425;"_ba << u"flourished 1425"_s;
    QTest::newRow("tags alone") << "A;1685;1750;tags baroque, german;"_ba << u"baroque, german"_s;
    QTest::newRow("BC as stored") << "A;-800;-701;born about 800 BC;"_ba << u"born about -800"_s;
}

void ChartDetailsTest::hintsTellTheDetails()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    const ChartModel model = modelOf({"Painters|" + record});
    const ChartRow &row = model.rows().front();
    QCOMPARE(ChartHint::detailsText(model, row), line);
    const QStringList hint = ChartHint::hint(model, row, std::nullopt).split(u'\n');
    // Name, category and years, then the details.
    QCOMPARE(hint.size() > 2 ? hint[2] : QString(), line);
}

void ChartDetailsTest::yearsBC_data()
{
    QTest::addColumn<qint64>("year");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("axis");
    QTest::newRow("630 BC") << qint64(-630) << u"630 BC"_s << u"630 BC"_s;
    QTest::newRow("1 BC") << qint64(-1) << u"1 BC"_s << u"1 BC"_s;
    QTest::newRow("no year 0") << qint64(0) << u"0"_s << QString();
    QTest::newRow("AD 1") << qint64(1) << u"1"_s << u"1"_s;
    QTest::newRow("1750") << qint64(1750) << u"1750"_s << u"1750"_s;
    QTest::newRow("10000 BC") << qint64(-10000) << u"10000 BC"_s << u"10000 BC"_s;
}

void ChartDetailsTest::yearsBC()
{
    QFETCH(qint64, year);
    QFETCH(QString, text);
    QFETCH(QString, axis);
    QCOMPARE(ChartHint::yearBCText(year), text);
    QCOMPARE(ChartHint::axisYearText(year), axis);
    ChartModel model;
    QCOMPARE(ChartHint::yearText(model, year), QString::number(year));
    model.setYearsBC(true);
    QCOMPARE(ChartHint::yearText(model, year), text);
}

void ChartDetailsTest::axisInYearsBC()
{
    ChartModel model = modelOf({"Poets|Homer;-800;-701;", "Poets|Virgil;-70;-19;", "Poets|Ovid;-43;17;"}, -50);
    ChartOptions options;
    options.textWidth = fixedTextWidth;
    ChartViewport viewport;
    viewport.fromYear = -900;
    viewport.toYear = 100;
    const auto labels = [&] {
        QStringList texts;
        const ChartLayout layout(model, viewport, QSizeF(1000, 300), options);
        for (const AxisTick &tick : layout.ticks()) {
            if (!tick.label.isEmpty())
                texts.append(tick.label);
        }
        return texts;
    };
    QVERIFY(labels().contains(u"-500"_s));
    QVERIFY(labels().contains(u"0"_s));
    model.setYearsBC(true);
    const QStringList bc = labels();
    QVERIFY(bc.contains(u"500 BC"_s));
    QVERIFY(bc.contains(u"100 BC"_s));
    QVERIFY(bc.contains(u"100"_s));
    for (const QString &label : bc)
        QVERIFY2(!label.startsWith(u'-') && label != u"0", qPrintable(label));
    // What is stored stays: the rows keep their years.
    QCOMPARE(rowNamed(model, u"Homer"_s).birth, -800);
}

void ChartDetailsTest::hintsInYearsBC()
{
    Annotated made = annotated({"Poets|Ovid;-43;17;born 43 BC in Sulmona | died 17 in Tomis;",
                                "Poets|Homer;-800;-701;born about 800 BC | died about 701 BC;", "Poets|Livy;-59;17;"},
                               -43);
    made.answer = QueryAnswer::ofArtist(ArtistCategory::Poets, "Ovid", YearSpan{-43, 17}, made.answer.results);
    ChartModel model(made.answer);
    model.setDetails(made.details);
    const ChartRow &ovid = rowNamed(model, u"Ovid"_s);
    const ChartRow &homer = rowNamed(model, u"Homer"_s);
    QCOMPARE(ChartHint::hint(model, ovid, qint64(10)),
             u"Ovid\nPoet, -43 – 17\nborn -43 in Sulmona, died 17 in Tomis\nThe chosen artist\nAge in 10: 52"_s);
    model.setYearsBC(true);
    // From 43 BC to AD 10 are 52 years, as there is no year 0.
    QCOMPARE(ChartHint::hint(model, ovid, qint64(10)),
             u"Ovid\nPoet, 43 BC – 17\nborn 43 BC in Sulmona, died 17 in Tomis\nThe chosen artist\nAge in 10: 52"_s);
    QCOMPARE(ChartHint::hint(model, homer, qint64(-750)),
             u"Homer\nPoet, 800 BC – 701 BC\nborn about 800 BC, died about 701 BC\nNo years shared with Ovid\n"
             "Age in 750 BC: 50"_s);
    // 43 BC to 1 BC, then AD 1 to 17.
    QCOMPARE(ChartHint::hint(model, rowNamed(model, u"Livy"_s), std::nullopt),
             u"Livy\nPoet, 59 BC – 17\nYears shared with Ovid: 43 BC – 17 (60)"_s);
    QCOMPARE(ChartHint::cursorText(-1, 3, true), u"1 BC: 3 alive"_s);
    QCOMPARE(ChartHint::title(model), u"Contemporaries of Ovid (43 BC – 17), Poet"_s);
}

void ChartDetailsTest::detailsReadFromTheLists()
{
    WorkFolder folder;
    QVERIFY(folder.isValid());
    const QByteArray painters = "Jan van Eyck;1390;1441;born about 1390 | tags early netherlandish;\n"
                                "Plain;1400;1450;\n"
                                "Broken;1400;1450;born sometime | tags x;\n"
                                "Twice;1400;1450;\r\n"
                                "Twice;1400;1450;tags second;\r\n"
                                "twice;1400;1450;tags other case;\n"
                                "Jan van Eyck;1390;1442;tags not this one;\n";
    const QByteArray poets = "Homer;-800;-701;born about 800 BC;\n";
    for (const ArtistCategory category : AllCategories) {
        QFile file(listFileName(category));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(category == ArtistCategory::Painters ? painters : category == ArtistCategory::Poets ? poets : "");
    }
    const QueryAnswer answer = ContemporariesQuery().yearAnswer(1420);
    ChartModel model(answer);
    model.setDetails(readAnswerDetails(answer));
    const auto tags = [&](const QString &name) {
        const Annotation *details = model.details(rowNamed(model, name));
        return details ? details->tags : QStringList{u"(none)"_s};
    };
    QCOMPARE(tags(u"Jan van Eyck"_s), QStringList{u"early netherlandish"_s});
    QCOMPARE(tags(u"Plain"_s), QStringList{u"(none)"_s});
    QCOMPARE(tags(u"Broken"_s), QStringList{u"(none)"_s});
    QCOMPARE(tags(u"twice"_s), QStringList{u"other case"_s});
    // Both hits of a record twice in its list get the first details it has.
    int twice = 0;
    for (const ChartRow &row : model.rows()) {
        if (model.name(row) == u"Twice") {
            ++twice;
            QCOMPARE(model.details(row)->tags, QStringList{u"second"_s});
        }
    }
    QCOMPARE(twice, 2);
    // Homer is not alive in 1420: he is not among the rows.
    QVERIFY(std::none_of(model.rows().begin(), model.rows().end(), [&](const ChartRow &row) { return model.name(row) == u"Homer"; }));
    // A list gone since the query gives no details, and no failure.
    QVERIFY(QFile::remove(listFileName(ArtistCategory::Painters)));
    QVERIFY(readAnswerDetails(answer).empty());
}

QTEST_GUILESS_MAIN(ChartDetailsTest)
#include "tst_chartdetails.moc"
