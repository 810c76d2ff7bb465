// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's layout rules, worked out without drawing: rows, bars, names, ticks, hints, zoom.
#include "ChartAxis.h"
#include "ChartExport.h"
#include "ChartHint.h"
#include "ChartLayout.h"
#include "ChartStyle.h"
#include "ChartTestSupport.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

// Checks the chart's layout rules by numbers, without drawing. Records written as short text lines
// become result lists, then a query answer, then a ChartModel that sorts them into rows; a
// ChartLayout places those rows for a given viewport and picture size, and the tests compare the
// pixels, labels and names it gives. Tests of the model alone stop before the layout. Most tests
// are driven by tables, and each test builds its own models, so no state passes from one to
// another. Positions are compared relative to the plot's left edge, which keeps the expected
// numbers free of the margin.
Q_DECLARE_METATYPE(QueryAnswer)
Q_DECLARE_METATYPE(NamePlace)

namespace {

// A picture whose plot is 1000 pixels wide.
constexpr qreal PlotWidth = 1000;
// The margin is added on both sides so that the plot itself comes out 1000 pixels wide; a view of
// 100 years then gives 10 pixels a year, and the expected positions are round numbers.
const QSizeF PictureSize(PlotWidth + 2 * ChartStyle::Margin, 600);

// Text is measured by fixedTextWidth instead of a font, so the places of names come out the same
// on machines with different fonts.
ChartOptions fixedOptions()
{
    ChartOptions options;
    options.textWidth = fixedTextWidth;
    return options;
}

// Sets the years only. The top row and the row pitch keep the defaults of ChartViewport, which the
// tests that count or find rows build on.
ChartViewport yearsInView(double from, double to)
{
    ChartViewport viewport;
    viewport.fromYear = from;
    viewport.toYear = to;
    return viewport;
}

// Goes by the shown index, not by the index in rows(), so it gives the names in the order the
// chart has them from top to bottom.
QStringList rowNames(const ChartModel &model)
{
    QStringList names;
    for (int i = 0; i < model.shownCount(); ++i)
        names.append(model.name(model.shownRow(i)));
    return names;
}

// Names a row by where it came from, for example "1/0" for the first record of the category with
// index 1. Rows with equal names can be told apart only this way.
QString rowKey(ArtistCategory category, int sourceRow)
{
    return u"%1/%2"_s.arg(categoryIndex(category)).arg(sourceRow);
}

} // namespace

class ChartLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name without it: the table is
    // filled first, then the test runs once for each row of the table. A renamed test needs its
    // _data slot renamed too.
    void rowOrder_data();
    void rowOrder();
    void equalTextsKeepTheListOrder_data();
    void equalTextsKeepTheListOrder();
    void bigAnswerInOrder();
    void answersOneAfterAnotherInOneModel();
    void rowsMadeAheadForNothing();
    void barPosition_data();
    void barPosition();
    void queryMarks_data();
    void queryMarks();
    void ticks_data();
    void ticks();
    void axisLabelsWholeAtExtremeYears_data();
    void axisLabelsWholeAtExtremeYears();
    void rowYearsOfRecords_data();
    void rowYearsOfRecords();
    void namePlace_data();
    void namePlace();
    void hint_data();
    void hint();
    void aliveCount_data();
    void aliveCount();
    void chosenArtistIsTheLastEqualRecord();
    void zoomKeepsTheAnchor_data();
    void zoomKeepsTheAnchor();
    void fittingManyRowsDrawsADensity();
    void onlyRowsInViewArePlaced();
};

void ChartLayoutTest::rowOrder_data()
{
    // Column names and types must match the QFETCH lines of the test, which looks them up by name
    // at run time. A record is written as category, a bar, then name, birth and death, each closed
    // by a semicolon.
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("by birth year") << QByteArrayList{"Authors|A;1700;1750;", "Poets|B;1650;1700;"}
                                   << QStringList{u"B"_s, u"A"_s};
    // The years tie at 1700, so the name decides, although Zed is listed first and in another
    // category.
    QTest::newRow("same year by name") << QByteArrayList{"Authors|Zed;1700;1750;", "Painters|Abe;1700;1720;"}
                                       << QStringList{u"Abe"_s, u"Zed"_s};
    QTest::newRow("minus years first") << QByteArrayList{"Poets|N;-20;30;", "Poets|M;-500;-450;"}
                                       << QStringList{u"M"_s, u"N"_s};
    // "c.1700" is not a plain year, so X is sorted by its death in 1720: after Y, born in 1705,
    // and before W, born in 1721.
    QTest::newRow("birth not given at its death")
        << QByteArrayList{"Poets|X;c.1700;1720;", "Poets|Y;1705;1760;", "Poets|W;1721;1790;"}
        << QStringList{u"Y"_s, u"X"_s, u"W"_s};
    // Q has neither a birth nor a death to sort by, and such rows go after all the dated ones even
    // when listed first.
    QTest::newRow("no years at the end") << QByteArrayList{"Poets|Q;;;", "Poets|R;1800;1850;"}
                                         << QStringList{u"R"_s, u"Q"_s};
    QTest::newRow("categories mixed") << QByteArrayList{"Photographers|P;1900;1950;", "Authors|A;1800;1850;",
                                                        "Musicians|M;1850;1900;"}
                                      << QStringList{u"A"_s, u"M"_s, u"P"_s};
    // The years lie 4000000000 apart, more than a signed 32-bit number holds, so an order worked
    // out by subtracting them would go wrong. The undated Q must still come after the largest
    // year.
    QTest::newRow("years far apart") << QByteArrayList{"Poets|Zed;2000000000;2000000001;", "Poets|Abe;2000000000;2000000010;",
                                                     "Poets|Min;-2000000000;-1999999990;", "Poets|Q;;;"}
                                     << QStringList{u"Min"_s, u"Abe"_s, u"Zed"_s, u"Q"_s};
    // Names alike in their first letters, or shorter than others they begin.
    QTest::newRow("same start, later letters") << QByteArrayList{"Poets|Johann Bach;1700;1750;", "Authors|Johann Abel;1700;1760;",
                                                               "Poets|Johanna;1700;1720;"}
                                               << QStringList{u"Johann Abel"_s, u"Johann Bach"_s, u"Johanna"_s};
    // Where one name is the beginning of another, the shorter comes first. A sort that compares a
    // fixed number of leading letters must therefore also tell a name's end from a further letter.
    QTest::newRow("a name before those it begins")
        << QByteArrayList{"Poets|Anna;1700;1750;", "Poets|An;1700;1750;", "Poets|Ann;1700;1750;", "Poets|Annabel;1700;1750;"}
        << QStringList{u"An"_s, u"Ann"_s, u"Anna"_s, u"Annabel"_s};
    // As text, not as bytes: UTF-16 puts a character beyond the first plane before U+FF21, UTF-8
    // after it; a Windows-1252 é is the same letter as a UTF-8 one.
    QTest::newRow("beyond the first plane") << QByteArrayList{"Poets|\xEF\xBC\xA1;1700;1750;", "Poets|\xF0\x9D\x90\x80;1700;1750;"}
                                            << QStringList{u"\U0001D400"_s, u"\uFF21"_s};
    // Compared as bytes, C3 would come before E9 and put "éz" first; as text both start with é,
    // and "a" goes before "z". The second literal is split because "\xE9a" would be read as one
    // longer hex escape.
    QTest::newRow("Windows-1252 among UTF-8") << QByteArrayList{"Poets|\xC3\xA9z;1700;1750;", "Poets|\xE9" "a;1700;1750;"}
                                              << QStringList{u"\u00E9a"_s, u"\u00E9z"_s};
    // The byte C3 that begins the UTF-8 ö is smaller than the byte E9 of the Windows-1252 é, yet é
    // (U+00E9) sorts before ö (U+00F6). Both come after the plain "z".
    QTest::newRow("same start, then Windows-1252")
        << QByteArrayList{"Poets|Anna\xC3\xB6;1700;1750;", "Poets|Anna\xE9;1700;1750;", "Poets|Annaz;1700;1750;"}
        << QStringList{u"Annaz"_s, u"Anna\u00E9"_s, u"Anna\u00F6"_s};
}

// Rows with the same sort year and the same name are ordered by category index and then by place
// in the category's list, so the result does not depend on how the sort treats ties.
void ChartLayoutTest::equalTextsKeepTheListOrder_data()
{
    QTest::addColumn<QByteArrayList>("records");
    // Each row as its category and its place in that category's list.
    const auto A = [](int row) { return rowKey(ArtistCategory::Authors, row); };
    const auto P = [](int row) { return rowKey(ArtistCategory::Poets, row); };
    QTest::addColumn<QStringList>("order");
    // The deaths 1750, 1760 and 1720 play no part: the author comes first by category, and the two
    // poets keep their list order although the second died earlier.
    QTest::newRow("same name, several lists")
        << QByteArrayList{"Poets|Same;1700;1750;", "Authors|Same;1700;1760;", "Poets|Same;1700;1720;"}
        << QStringList{A(0), P(0), P(1)};
    // The bytes E9 and C3 A9 both decode to é, so the three names are equal and stay as listed.
    // Comparing bytes would move the UTF-8 one to the front.
    QTest::newRow("same text, other bytes") << QByteArrayList{"Poets|\xE9mile;1700;1750;", "Poets|\xC3\xA9mile;1700;1750;",
                                                              "Poets|\xE9mile;1700;1750;"}
                                            << QStringList{P(0), P(1), P(2)};
    // Names cut short the same way are the same text.
    const QByteArray start(MaxNameBytes, 'A');
    // The first two names lose their "z" and "b" to the length limit and become equal, so they
    // keep their list order. The third is exactly MaxNameBytes long and not cut; it counts as a
    // different text and sorts before them.
    QTest::newRow("cut the same") << QByteArrayList{"Poets|" + start + "z;1700;1750;", "Poets|" + start + "b;1700;1750;",
                                                    "Poets|" + start + ";1700;1750;"}
                                  << QStringList{P(2), P(0), P(1)};
}

// Walks rows() itself and compares origins, since a list of names would look right in any order
// here.
void ChartLayoutTest::equalTextsKeepTheListOrder()
{
    QFETCH(QByteArrayList, records);
    QFETCH(QStringList, order);
    const ChartModel model(QueryAnswer::ofYear(1700, resultLists(records)));
    QStringList rows;
    for (const ChartRow &row : model.rows())
        rows.append(rowKey(row.category, row.sourceRow));
    QCOMPARE(rows, order);
}

void ChartLayoutTest::rowOrder()
{
    QFETCH(QByteArrayList, records);
    QFETCH(QStringList, order);
    // The year of the query does not filter: ofYear takes the lists as given, so a record born in
    // 1900 is a row of this answer too.
    const ChartModel model(QueryAnswer::ofYear(1700, resultLists(records)));
    QCOMPARE(rowNames(model), order);
}

void ChartLayoutTest::bigAnswerInOrder()
{
    // Enough rows to be made and sorted on several threads: names alike in their first letters,
    // the same text in either encoding, and records listed twice.
    constexpr int Count = 120000;
    ResultLists lists;
    // Four spellings times 5000 numbers give 20000 byte strings, and 120000 records list each of
    // them six times. The second and third spellings decode to the same text, so their rows must
    // fall together.
    for (int i = 0; i < Count; ++i) {
        const QByteArray spellings[] = {"Artist ", "\xC3\x84rtist ", "\xC4rtist ", "\xF0\x9D\x90\x80 "};
        const int number = (i / 4) % 5000;
        const QByteArray name = spellings[i % 4] + QByteArray::number(number);
        // The birth hangs on the number alone, so records with the same text also tie on the year
        // and reach the last step of the order. For number 1 it is 1500 + 7919 % 300 = 1619. Every
        // eleventh record has no birth and is sorted by its death, 40 years later.
        const int birth = 1500 + (number * 7919) % 300;
        lists[std::size_t(i % CategoryCount)].append(
            ResultLine(name, i % 11 ? QByteArray::number(birth) : QByteArray(), QByteArray::number(birth + 40)));
    }
    const ChartModel model(QueryAnswer::ofYear(1600, lists));
    QCOMPARE(int(model.rows().size()), Count);
    // The year a row is sorted by: its birth, or its death when no birth is given. Reading the
    // death without a check holds here because every record made above has one.
    const auto year = [](const ChartRow &row) { return row.birth ? *row.birth : *row.death; };
    for (std::size_t i = 1; i < model.rows().size(); ++i) {
        const ChartRow &a = model.rows()[i - 1];
        const ChartRow &b = model.rows()[i];
        const QString nameA = model.name(a);
        const QString nameB = model.name(b);
        // Strictly smaller is right even for equal texts, because no two rows share both category
        // and source row. A row doubled by a faulty merge would fail here, as would two rows
        // swapped.
        const bool inOrder = year(a) != year(b) ? year(a) < year(b)
            : nameA != nameB                    ? nameA < nameB
                                                : std::pair(categoryIndex(a.category), a.sourceRow)
                                 < std::pair(categoryIndex(b.category), b.sourceRow);
        QVERIFY2(inOrder, qPrintable(u"%1 (%2) before %3 (%4)"_s.arg(nameA).arg(year(a)).arg(nameB).arg(year(b))));
    }
}

void ChartLayoutTest::answersOneAfterAnotherInOneModel()
{
    // A model keeps the room of its last answer's rows and makes some of them ahead: each answer
    // comes out as in a model of its own, bigger or smaller than the last, and so does a copy.
    const auto rowsOf = [](const ChartModel &model) {
        // Rows are flattened to tuples of category, source row and years, which QCOMPARE can
        // compare as whole lists. The source row stands in for the name, as both models get the
        // same lists.
        QList<std::tuple<int, int, std::optional<qint32>, std::optional<qint32>>> rows;
        for (const ChartRow &row : model.rows())
            rows.append({categoryIndex(row.category), row.sourceRow, row.birth, row.death});
        return rows;
    };
    ChartModel reused;
    ResultLists last;
    // The sizes go down, up and down again, so that rows left from a bigger answer or room too
    // small for the next one would show. The shift changes the names and years, so that stale rows
    // differ from the right ones.
    for (const auto &[count, shift] :
         {std::pair{30000, 0}, std::pair{20, 3}, std::pair{50000, 5}, std::pair{9000, 1}}) {
        ResultLists lists;
        for (int i = 0; i < count; ++i) {
            const int number = (i * 7 + shift) % count;
            const int birth = 1500 + (i * 31 + shift) % 300;
            lists[std::size_t(i % CategoryCount)].append(ResultLine("Name " + QByteArray::number(number % 1000),
                                                                    QByteArray::number(birth),
                                                                    QByteArray::number(birth + 60)));
        }
        // constLast needs a list that is not empty, so even the smallest count must reach the
        // Musicians when records are dealt out in turn over the categories.
        const ResultLine chosen = lists[std::size_t(categoryIndex(ArtistCategory::Musicians))].constLast();
        const QueryAnswer answer = QueryAnswer::ofArtist(ArtistCategory::Musicians, chosen.name(),
                                                         {yearValue(chosen.birth()), yearValue(chosen.death())}, lists);
        // Some lists made ahead, as while a query still fills the others; one made ahead from the
        // last answer's list, which is not in this one.
        for (const ArtistCategory category :
             {ArtistCategory::Authors, ArtistCategory::Musicians, ArtistCategory::Photographers})
            reused.prepareList(category, lists[std::size_t(categoryIndex(category))]);
        // The Poets rows made here belong to the previous round's list, or to an empty one in the
        // first round. setAnswer must drop them and make the rows from the answer's own list, or
        // the comparison with the fresh model fails.
        reused.prepareList(ArtistCategory::Poets, last[std::size_t(categoryIndex(ArtistCategory::Poets))]);
        reused.setAnswer(answer);
        // Keeps this round's lists alive so that the next round can offer an outdated one.
        last = lists;
        // A model that has never held another answer serves as the measure: no reused room and no
        // lists made ahead.
        const ChartModel fresh(answer);
        QCOMPARE(rowsOf(reused), rowsOf(fresh));
        QCOMPARE(int(reused.rows().size()), count);
        // The chosen artist is the last line of its list, the last of its equal records.
        QVERIFY(reused.artistRow() >= 0);
        // The check above must come first: a negative artistRow turned into std::size_t would be a
        // huge index past the end of the rows.
        const ChartRow &artist = reused.rows()[std::size_t(reused.artistRow())];
        QCOMPARE(artist.category, ArtistCategory::Musicians);
        QCOMPARE(artist.sourceRow, int(lists[std::size_t(categoryIndex(ArtistCategory::Musicians))].size()) - 1);
        const ChartModel copy = reused;
        QCOMPARE(rowsOf(copy), rowsOf(fresh));
        QCOMPARE(copy.artistRow(), reused.artistRow());
    }
}

void ChartLayoutTest::rowsMadeAheadForNothing()
{
    ResultLists lists;
    for (int i = 0; i < 20000; ++i)
        lists[std::size_t(i % CategoryCount)].append(ResultLine("Name " + QByteArray::number(i), "1700", "1750"));
    // Lists made ahead, twice at once, and no answer taken: the model waits for them as it goes.
    auto model = std::make_unique<ChartModel>();
    // Preparing the same list twice in a row leaves the second call to deal with work of the first
    // that may still be running.
    for (const ArtistCategory category : AllCategories) {
        model->prepareList(category, lists[std::size_t(categoryIndex(category))]);
        model->prepareList(category, lists[std::size_t(categoryIndex(category))]);
    }
    // Destroys the model with no answer ever set. Work still reading its lists or writing its rows
    // must be over before its memory goes.
    model.reset();
    // A list made ahead is held only until its answer is taken, so that the query may write the
    // next answer into the list's room.
    ChartModel taken;
    taken.prepareList(ArtistCategory::Authors, lists[0]);
    taken.setAnswer(QueryAnswer::ofYear(1720, lists));
    QCOMPARE(int(taken.rows().size()), 20000);
    // The empty answer makes the model let go of the lists it took with the last one, so that only
    // this function should still hold them.
    taken.setAnswer(QueryAnswer());
    // Qt lists share their data until one is written to. isDetached is true only when no other
    // copy holds the data; a copy left in the model would make the next append duplicate the whole
    // list.
    QVERIFY(lists[0].isDetached());
}

// A bar covers its last year whole, so its right edge lies at the death year plus one. Over 1700
// to 1800, at 10 pixels a year, 1700 to 1749 ends at (1750 - 1700) * 10 = 500.
void ChartLayoutTest::barPosition_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<qreal>("left");
    QTest::addColumn<qreal>("right");
    QTest::newRow("half a century") << 1700.0 << 1800.0 << QByteArray("Poets|A;1700;1749;") << 0.0 << 500.0;
    // 200 years over 1000 pixels make 5 pixels a year: -100 lies at 500, and -51 ends where -50
    // begins, at 750.
    QTest::newRow("minus years") << -200.0 << 0.0 << QByteArray("Poets|A;-100;-51;") << 500.0 << 750.0;
    // Bars are not clipped to the view: 1650 lies 50 years before the left edge and gives -500.
    QTest::newRow("begins before the view") << 1700.0 << 1800.0 << QByteArray("Poets|A;1650;1724;") << -500.0 << 250.0;
    // At one pixel a year this life would be one pixel wide. The right edge moves out to 502 while
    // the left stays on the birth year.
    QTest::newRow("one year is at least two pixels")
        << 1000.0 << 2000.0 << QByteArray("Poets|A;1500;1500;") << 500.0 << 502.0;
    // The smaller year starts the bar: 1750 gives 500, and the end of 1759 gives 600, so the width
    // is never negative.
    QTest::newRow("birth after death drawn between them")
        << 1700.0 << 1800.0 << QByteArray("Poets|A;1759;1750;") << 500.0 << 600.0;
}

void ChartLayoutTest::barPosition()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QByteArray, record);
    QFETCH(qreal, left);
    QFETCH(qreal, right);
    const ChartModel model(QueryAnswer::ofYear(1750, resultLists({record})));
    const ChartLayout layout(model, yearsInView(from, to), PictureSize, fixedOptions());
    // Checked first, because the expected pixels hold only for a plot of exactly this width.
    QCOMPARE(layout.plotRect().width(), PlotWidth);
    QCOMPARE(layout.bars().size(), 1);
    const QRectF bar = layout.bars().first().bar;
    QCOMPARE(bar.left() - layout.plotRect().left(), left);
    QCOMPARE(bar.right() - layout.plotRect().left(), right);
}

// A value of -1 means that the mark must be missing. An artist's answer has a shaded span and no
// year line; a year's answer has the line and no span.
void ChartLayoutTest::queryMarks_data()
{
    QTest::addColumn<QueryAnswer>("answer");
    QTest::addColumn<qreal>("spanLeft");
    QTest::addColumn<qreal>("spanRight");
    QTest::addColumn<bool>("fadedStart");
    QTest::addColumn<qreal>("yearLine");
    QTest::newRow("artist's lifetime shaded")
        << artistAnswer({"Musicians|Bach;1700;1749;", "Poets|B;1700;1790;"}) << 0.0 << 500.0 << false << -1.0;
    // With only a death in 1749 the span covers the 20 years ending there, 1730 to 1749, which is
    // 300 to 500 pixels, and fades at its start.
    QTest::newRow("birth not given fades")
        << artistAnswer({"Musicians|Anon;?;1749;", "Poets|B;1700;1790;"}) << 300.0 << 500.0 << true << -1.0;
    // Year 1750 takes up the pixels 500 to 510, and its line stands in the middle, at 505.
    QTest::newRow("year line in the middle of its year")
        << QueryAnswer::ofYear(1750, resultLists({"Poets|B;1700;1790;"})) << -1.0 << -1.0 << false << 505.0;
}

void ChartLayoutTest::queryMarks()
{
    QFETCH(QueryAnswer, answer);
    QFETCH(qreal, spanLeft);
    QFETCH(qreal, spanRight);
    QFETCH(bool, fadedStart);
    QFETCH(qreal, yearLine);
    const ChartModel model(answer);
    const ChartLayout layout(model, yearsInView(1700, 1800), PictureSize, fixedOptions());
    const qreal plotLeft = layout.plotRect().left();
    // Presence is compared before the values, so that a missing mark fails here instead of letting
    // the blocks below be skipped unnoticed.
    QCOMPARE(layout.spanRect().has_value(), spanLeft >= 0);
    QCOMPARE(layout.yearLineX().has_value(), yearLine >= 0);
    if (layout.spanRect()) {
        QCOMPARE(layout.spanRect()->left() - plotLeft, spanLeft);
        QCOMPARE(layout.spanRect()->right() - plotLeft, spanRight);
        QCOMPARE(layout.spanRect()->height(), layout.plotRect().height());
        QCOMPARE(layout.spanYears().fadedStart, fadedStart);
    }
    if (layout.yearLineX())
        QCOMPARE(*layout.yearLineX() - plotLeft, yearLine);
}

// Steps follow from the years per pixel. A century over 1000 pixels has 0.1 years a pixel, so a
// major step of 10 years puts labels 100 pixels apart and a minor step of 2 puts ticks 20 pixels
// apart.
void ChartLayoutTest::ticks_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("width");
    QTest::addColumn<qint64>("majorStep");
    QTest::addColumn<qint64>("minorStep");
    QTest::addColumn<QStringList>("firstLabels");
    QTest::newRow("a century") << 1700.0 << 1800.0 << 1000.0 << qint64(10) << qint64(2)
                               << QStringList{u"1700"_s, u"1710"_s, u"1720"_s};
    QTest::newRow("a millennium") << 1000.0 << 2000.0 << 1000.0 << qint64(100) << qint64(20)
                                  << QStringList{u"1000"_s, u"1100"_s, u"1200"_s};
    // Ticks stand on whole years, so nothing fits between major ticks one year apart; a minor step
    // of 0 means no minor ticks.
    QTest::newRow("five years") << 1700.0 << 1705.0 << 1000.0 << qint64(1) << qint64(0)
                                << QStringList{u"1700"_s, u"1701"_s, u"1702"_s};
    QTest::newRow("minus years") << -300.0 << 100.0 << 800.0 << qint64(50) << qint64(10)
                                 << QStringList{u"-300"_s, u"-250"_s, u"-200"_s};
    // Labels stand on multiples of the step, not at step distances from the view's start: the
    // first multiple of 20 after 1703.5 is 1720.
    QTest::newRow("not starting on a step")
        << 1703.5 << 1903.5 << 1000.0 << qint64(20) << qint64(10) << QStringList{u"1720"_s, u"1740"_s, u"1760"_s};
    QTest::newRow("far zoomed out") << 0.0 << 100000.0 << 500.0 << qint64(20000) << qint64(10000)
                                    << QStringList{u"0"_s, u"20000"_s, u"40000"_s};
}

void ChartLayoutTest::ticks()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, width);
    QFETCH(qint64, majorStep);
    QFETCH(qint64, minorStep);
    QFETCH(QStringList, firstLabels);
    const double yearsPerPixel = (to - from) / width;
    QCOMPARE(majorTickStep(yearsPerPixel, ChartStyle::MinLabelSpacing), majorStep);
    QCOMPARE(minorTickStep(majorStep, yearsPerPixel, ChartStyle::MinMinorSpacing), minorStep);
    QStringList labels;
    qint64 previous = 0;
    for (const AxisTick &tick : axisTicks(from, to, width)) {
        QVERIFY(tick.year >= from && tick.year <= to);
        // The remainder of a negative year can be negative, but it is zero exactly on multiples,
        // so the test holds for years such as -250 too.
        QCOMPARE(tick.major, tick.year % majorStep == 0);
        if (!tick.major)
            continue;
        // The first label has no neighbour to the left, and previous means nothing until one has
        // been seen.
        if (!labels.isEmpty())
            QVERIFY((tick.year - previous) / yearsPerPixel >= ChartStyle::MinLabelSpacing);
        labels.append(tick.label);
        previous = tick.year;
    }
    // Taking the first few labels requires at least that many, so a new table row must not expect
    // more labels than its view holds.
    QCOMPARE(labels.first(firstLabels.size()), firstLabels);
}

// Labels of years near two thousand million are long, and the views put them at or near the ends
// of the axis, where a label centred on its tick would stick out.
void ChartLayoutTest::axisLabelsWholeAtExtremeYears_data()
{
    QTest::addColumn<double>("from"); // both 0: the fitted years
    QTest::addColumn<double>("to");
    QTest::addColumn<qreal>("plotWidth");
    QTest::addColumn<int>("minLabels");
    QTest::newRow("fitted") << 0.0 << 0.0 << PlotWidth << 5;
    QTest::newRow("a label at the left end") << -2e9 << -2e9 + 10 << PlotWidth << 5;
    QTest::newRow("a label at the right end") << 2e9 - 10 << 2e9 << PlotWidth << 5;
    // The view starts a fiftieth of a year before the tick. At about 25 pixels a year the tick
    // stands half a pixel inside the edge, so nearly half of a centred label would be outside.
    QTest::newRow("near the left end") << -2e9 - 0.02 << -2e9 + 40 << PlotWidth << 5;
    QTest::newRow("near the right end") << 2e9 - 40 << 2e9 + 0.02 << PlotWidth << 5;
    // The view reaches far beyond the years a 32-bit number holds, so tick years and their labels
    // have to be worked out in 64 bits.
    QTest::newRow("zoomed far out") << -1.7e10 << 1.7e10 << PlotWidth << 4;
    // With 120 pixels there is little room for such long labels, but one must still appear whole.
    QTest::newRow("narrow") << 0.0 << 0.0 << qreal(120) << 1;
}

void ChartLayoutTest::axisLabelsWholeAtExtremeYears()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(qreal, plotWidth);
    QFETCH(int, minLabels);
    const ChartModel model(artistAnswer({"Poets|Oldest;-2000000000;2000000000;", "Painters|Later;1999999990;2000000000;"}));
    const QSizeF size(plotWidth + 2 * ChartStyle::Margin, 400);
    // The second set of options measures with a real font, so the rules are also checked with text
    // widths that differ from the fixed ones.
    ChartOptions withFont = exportOptions();
    withFont.title = false;
    for (const ChartOptions &options : {fixedOptions(), withFont}) {
        // Equal ends ask for the fitted years. Fitting needs the plot's size before any layout
        // exists, which is why plotRectFor works it out from the model, the picture size and the
        // options.
        const ChartViewport viewport = from == to
            ? ChartNavigation::fitted(model, ChartLayout::plotRectFor(model, size, options).size(), false)
            : yearsInView(from, to);
        const ChartLayout layout(model, viewport, size, options);
        const QRectF picture(QPointF(0, 0), size);
        // Measures as the layout is told to: with the given function if there is one, otherwise
        // with the font.
        const auto width = [&](const QString &text) {
            return options.textWidth ? options.textWidth(text, false) : QFontMetricsF(options.font).horizontalAdvance(text);
        };
        int labels = 0;
        // Starts below any position, so the first label passes the overlap check whatever its left
        // edge.
        qreal lastRight = -std::numeric_limits<qreal>::infinity();
        for (const AxisTick &tick : layout.ticks()) {
            if (tick.label.isEmpty())
                continue;
            const QRectF &box = tick.labelRect;
            const QString where = u"%1 at %2 in %3 .. %4"_s.arg(tick.label).arg(box.left()).arg(box.right()).arg(layout.axisRect().right());
            // The label is the year's plain digits, neither shortened nor rounded however large it
            // is.
            QCOMPARE(tick.label, QString::number(tick.year));
            QVERIFY2(box.width() >= width(tick.label), qPrintable(where));
            QVERIFY2(layout.axisRect().contains(box) && picture.contains(box), qPrintable(where));
            QVERIFY2(box.left() > lastRight, qPrintable(where));
            // Moved inside, it still reaches its tick.
            const qreal x = layout.xOf(double(tick.year));
            QVERIFY2(box.left() <= x && x <= box.right(), qPrintable(where));
            lastRight = box.right();
            ++labels;
        }
        QVERIFY2(labels >= minLabels, qPrintable(QString::number(labels)));
    }
}

// Both years are inclusive. If one is not given, the life is drawn as 20 years from the one that
// is, and fades on the open side: a death in 1750 gives 1750 - 19 = 1731 as the first year, and a
// birth in 1685 gives 1704 as the last.
void ChartLayoutTest::rowYearsOfRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<bool>("fadedStart");
    QTest::addColumn<bool>("fadedEnd");
    QTest::newRow("both given") << QByteArray("Poets|A;1685;1750;") << true << qint64(1685) << qint64(1750) << false
                                << false;
    QTest::newRow("birth not given") << QByteArray("Poets|A;c.1685;1750;") << true << qint64(1731) << qint64(1750)
                                     << true << false;
    QTest::newRow("death empty") << QByteArray("Poets|A;1685;;") << true << qint64(1685) << qint64(1704) << false
                                 << true;
    // Without years there is nothing to place: the row is not valid, and its first and last year
    // are left unchecked. Neither side fades.
    QTest::newRow("neither given") << QByteArray("Poets|A;?;;") << false << qint64(0) << qint64(0) << false << false;
    QTest::newRow("minus years") << QByteArray("Poets|A;-630;-570;") << true << qint64(-630) << qint64(-570) << false
                                 << false;
    // Zero must not be taken for a missing year, or this life would fade at its start.
    QTest::newRow("year zero is a year") << QByteArray("Poets|A;0;40;") << true << qint64(0) << qint64(40) << false
                                         << false;
}

void ChartLayoutTest::rowYearsOfRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, valid);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(bool, fadedStart);
    QFETCH(bool, fadedEnd);
    const ChartModel model(QueryAnswer::ofYear(1700, resultLists({record})));
    const RowYears years = rowYears(model.shownRow(0));
    QCOMPARE(years.valid, valid);
    if (valid) {
        QCOMPARE(years.first, first);
        QCOMPARE(years.last, last);
    }
    QCOMPARE(years.fadedStart, fadedStart);
    QCOMPARE(years.fadedEnd, fadedEnd);
    const ChartLayout layout(model, yearsInView(-1000, 2000), PictureSize, fixedOptions());
    QCOMPARE(layout.bars().first().fadedStart, fadedStart);
    QCOMPARE(layout.bars().first().fadedEnd, fadedEnd);
    // A row without years still has its entry among the bars, with no width, so that its name can
    // be placed.
    QCOMPARE(layout.bars().first().bar.width() > 0, valid);
}

// At 10 pixels a year, names keep 4 pixels from the edge they stand at. The order of choice is
// inside the visible part of the bar, then right of it, then left, and cut only when none of these
// has room.
void ChartLayoutTest::namePlace_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<NamePlace>("place");
    QTest::addColumn<qreal>("nameLeft");
    const QByteArray longName(30, 'n');
    QTest::newRow("inside a long bar") << QByteArray("Poets|Bach;1700;1789;") << NamePlace::Inside << 4.0;
    // The bar starts 1000 pixels left of the plot, but the name starts 4 pixels into the part that
    // can be seen.
    QTest::newRow("inside what is in view") << QByteArray("Poets|Bach;1600;1789;") << NamePlace::Inside << 4.0;
    QTest::newRow("right of a short bar")
        << QByteArray("Poets|" + longName + ";1700;1709;") << NamePlace::Right << 104.0;
    // The bar fills 800 to 1000, too narrow for the name, and nothing is left on its right. The
    // name ends 4 pixels before the bar: 800 - 4 - 30 * 7 = 586, with 7 pixels for each letter.
    QTest::newRow("left of a bar at the right edge")
        << QByteArray("Poets|" + longName + ";1780;1799;") << NamePlace::Left << 586.0;
    QTest::newRow("at the left edge for a bar before the view")
        << QByteArray("Poets|Bach;1600;1650;") << NamePlace::Right << 4.0;
    // The name is wider than the whole plot. The bar fills 400 to 600, and the cut name starts at
    // 604 in the room to its right.
    QTest::newRow("cut only without room")
        << QByteArray("Poets|" + QByteArray(200, 'n') + ";1740;1759;") << NamePlace::Cut << 604.0;
    QTest::newRow("alone without years") << QByteArray("Poets|Bach;;;") << NamePlace::Alone << 4.0;
}

void ChartLayoutTest::namePlace()
{
    QFETCH(QByteArray, record);
    QFETCH(NamePlace, place);
    QFETCH(qreal, nameLeft);
    const ChartModel model(QueryAnswer::ofYear(1700, resultLists({record})));
    const ChartLayout layout(model, yearsInView(1700, 1800), PictureSize, fixedOptions());
    const BarPlace &bar = layout.bars().first();
    QCOMPARE(bar.namePlace, place);
    QCOMPARE(bar.nameRect.left() - layout.plotRect().left(), nameLeft);
    const QString name = model.name(model.shownRow(0));
    QVERIFY(bar.nameRect.left() >= layout.plotRect().left());
    QVERIFY(bar.nameRect.right() <= layout.plotRect().right());
    // The box must hold the text as shown, after any cutting, not the full name.
    QVERIFY(fixedTextWidth(bar.shownName, false) <= bar.nameRect.width());
    if (place == NamePlace::Cut) {
        // A cut name ends in one ellipsis character; without it, the rest must be the unchanged
        // beginning of the full name.
        QVERIFY(bar.shownName.endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(bar.shownName.chopped(1)));
    } else {
        QCOMPARE(bar.shownName, name);
    }
}

// Shared years count both ends, so 1685 to 1750 makes 1750 - 1685 + 1 = 66, while an age is the
// plain difference, 1720 - 1685 = 35.
void ChartLayoutTest::hint_data()
{
    QTest::addColumn<QueryAnswer>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("cursor");
    QTest::addColumn<QString>("hint");
    const QByteArrayList bach{"Musicians|Johann Sebastian Bach;1685;1750;",
                              "Musicians|Georg Friedrich Händel;1685;1759;", "Poets|Anon;c.1700;1760;",
                              "Painters|Late;1800;;"};
    const QueryAnswer artist = artistAnswer(bach);
    const QueryAnswer year = QueryAnswer::ofYear(-600, resultLists({"Poets|Sappho;-630;-570;"}));
    QTest::newRow("shared years and age")
        << artist << u"Georg Friedrich Händel"_s << qint64(1720)
        << u"Georg Friedrich Händel\nMusician, 1685 – 1759\nYears shared with Johann Sebastian Bach: 1685 – 1750 (66)\nAge in 1720: 35"_s;
    QTest::newRow("the chosen artist")
        << artist << u"Johann Sebastian Bach"_s << qint64(1750)
        << u"Johann Sebastian Bach\nMusician, 1685 – 1750\nThe chosen artist\nAge in 1750: 65"_s;
    // The birth is shown as it was written, "c.1700", but not reckoned with: neither the shared
    // years nor the age are worked out from it.
    QTest::newRow("birth year not given")
        << artist << u"Anon"_s << qint64(1720)
        << u"Anon\nPoet, c.1700 – 1760 (birth year not given)\nYears shared with Johann Sebastian Bach: not known\nAge in 1720: not known"_s;
    // An age can be told from the birth alone, but with no death given the hint adds that the
    // artist may not be alive.
    QTest::newRow("death year not given")
        << artist << u"Late"_s << qint64(1810)
        << u"Late\nPainter, 1800 – ? (death year not given)\nYears shared with Johann Sebastian Bach: not known\nAge in 1810: 10, if alive"_s;
    QTest::newRow("not yet born")
        << artist << u"Georg Friedrich Händel"_s << qint64(1600)
        << u"Georg Friedrich Händel\nMusician, 1685 – 1759\nYears shared with Johann Sebastian Bach: 1685 – 1750 (66)\nNot yet born in 1600"_s;
    // A name is text, not a pattern: its "%1" keeps, and the count lands in its place.
    const QueryAnswer percent = artistAnswer({"Musicians|Anna %1 %4 Bach;1700;1760;", "Poets|Carl;1710;1780;"});
    QTest::newRow("percent signs in the chosen name")
        << percent << u"Carl"_s << qint64(1720)
        << u"Carl\nPoet, 1710 – 1780\nYears shared with Anna %1 %4 Bach: 1710 – 1760 (51)\nAge in 1720: 10"_s;
    // The answer to a year query has no chosen artist, so the line about shared years is left out.
    // The age is -600 - (-630) = 30.
    QTest::newRow("minus years as stored")
        << year << u"Sappho"_s << qint64(-600) << u"Sappho\nPoet, -630 – -570\nAge in -600: 30"_s;
    QTest::newRow("no longer alive") << year << u"Sappho"_s << qint64(-500)
                                     << u"Sappho\nPoet, -630 – -570\nNot alive in -500"_s;
}

void ChartLayoutTest::hint()
{
    QFETCH(QueryAnswer, answer);
    QFETCH(QString, name);
    QFETCH(qint64, cursor);
    QFETCH(QString, hint);
    const ChartModel model(answer);
    // Finds the first row with the name, so the names within one answer of the table must differ.
    const auto row
        = std::find_if(model.rows().begin(), model.rows().end(), [&](const ChartRow &r) { return model.name(r) == name; });
    QVERIFY(row != model.rows().end());
    QCOMPARE(ChartHint::hint(model, *row, cursor), hint);
}

// An artist counts from the birth year to the death year, both included: in 1750 A and B count, in
// 1751 only B. C, with no plain birth year, is never counted, so 1720 gives 2 and not 3.
void ChartLayoutTest::aliveCount_data()
{
    QTest::addColumn<qint64>("year");
    QTest::addColumn<bool>("poetsShown");
    QTest::addColumn<int>("alive");
    QTest::newRow("both alive") << qint64(1720) << true << 2;
    QTest::newRow("birth year counts") << qint64(1685) << true << 2;
    QTest::newRow("death year counts") << qint64(1750) << true << 2;
    QTest::newRow("after one died") << qint64(1751) << true << 1;
    QTest::newRow("poets switched off") << qint64(1720) << false << 1;
    QTest::newRow("before all") << qint64(1600) << true << 0;
}

void ChartLayoutTest::aliveCount()
{
    QFETCH(qint64, year);
    QFETCH(bool, poetsShown);
    QFETCH(int, alive);
    // A year that is not given never counts: its life is not known.
    ChartModel model(QueryAnswer::ofYear(
        1700, resultLists({"Musicians|A;1685;1750;", "Poets|B;1685;1760;", "Poets|C;c.1600;1760;"})));
    // Switching a category off takes its rows out of the count, which leaves only A.
    model.setEnabled(ArtistCategory::Poets, poetsShown);
    QCOMPARE(model.aliveIn(year), alive);
}

// Records 0 and 2 are the same and cannot be told apart by name and years. The model settles on
// the later one, and just one of the two bars is emphasised.
void ChartLayoutTest::chosenArtistIsTheLastEqualRecord()
{
    const ResultLists lists
        = resultLists({"Musicians|Bach;1685;1750;", "Musicians|Bach;1600;1650;", "Musicians|Bach;1685;1750;"});
    const ChartModel model(QueryAnswer::ofArtist(ArtistCategory::Musicians, "Bach", {1685, 1750}, lists));
    QVERIFY(model.artistRow() >= 0);
    QCOMPARE(model.rows()[std::size_t(model.artistRow())].sourceRow, 2);
    const ChartLayout layout(model, yearsInView(1600, 1800), PictureSize, fixedOptions());
    QCOMPARE(std::count_if(layout.bars().begin(), layout.bars().end(), [](const BarPlace &b) { return b.emphasised; }),
             1);
}

void ChartLayoutTest::zoomKeepsTheAnchor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("anchorX");
    QTest::newRow("in at the left") << 1.25 << 100.0;
    QTest::newRow("in at the middle") << 2.0 << 500.0;
    QTest::newRow("out at the right") << 0.8 << 900.0;
}

// The year under the anchor must stay at the same pixel while the span of years shrinks by the
// factor: zooming by 2 leaves half the years in view. The row pitch changes with it but never
// passes the normal pitch.
void ChartLayoutTest::zoomKeepsTheAnchor()
{
    QFETCH(double, factor);
    QFETCH(double, anchorX);
    const ChartModel model(QueryAnswer::ofYear(1700, syntheticLists(600)));
    const QSizeF plot(PlotWidth, 400);
    const ChartViewport before = ChartNavigation::fitted(model, plot, false);
    const ChartViewport after = ChartNavigation::zoomed(before, model, plot, {anchorX, 0}, factor);
    QCOMPARE(after.yearAt(anchorX, PlotWidth), before.yearAt(anchorX, PlotWidth));
    QCOMPARE(after.toYear - after.fromYear, (before.toYear - before.fromYear) / factor);
    QVERIFY(after.rowPitch <= ChartStyle::RowPitch);
}

void ChartLayoutTest::fittingManyRowsDrawsADensity()
{
    const ChartModel model(QueryAnswer::ofYear(1700, syntheticLists(30000)));
    const QRectF plot = ChartLayout::plotRectFor(model, PictureSize, fixedOptions());
    const ChartViewport all = ChartNavigation::fitted(model, plot.size(), true);
    // Fitted with true, the rows are squeezed until all of them fill the plot's height. For 30000
    // rows in a picture 600 pixels high that is at most 0.02 pixels a row, far too little for
    // separate bars.
    QCOMPARE(all.rowPitch * model.shownCount(), plot.height());
    const ChartLayout layout(model, all, PictureSize, fixedOptions());
    QVERIFY(layout.density());
    QVERIFY(layout.bars().isEmpty());
    // Zooming in far enough brings the bars back.
    ChartViewport near = all;
    // Ends only because zooming in raises the row pitch; NameMinPitch must therefore not be
    // greater than the largest pitch that zooming allows.
    while (near.rowPitch < ChartStyle::NameMinPitch)
        near = ChartNavigation::zoomed(near, model, plot.size(), {0, 0}, 2);
    const ChartLayout zoomed(model, near, PictureSize, fixedOptions());
    QVERIFY(!zoomed.density());
    QVERIFY(!zoomed.bars().isEmpty());
    QVERIFY(zoomed.bars().first().namePlace != NamePlace::None);
}

void ChartLayoutTest::onlyRowsInViewArePlaced()
{
    const ChartModel model(QueryAnswer::ofYear(1700, syntheticLists(30000)));
    ChartViewport viewport = yearsInView(1500, 2100);
    // The view begins in the middle of row 12000, whose lower half is still visible, so that row
    // has to be the first one placed.
    viewport.topRow = 12000.5;
    const ChartLayout layout(model, viewport, PictureSize, fixedOptions());
    // A view that starts within a row can touch one row more than its height divided by the pitch:
    // five rows' height from half a row down reaches into six.
    const int inView = int(std::ceil(layout.plotRect().height() / ChartStyle::RowPitch)) + 1;
    QVERIFY(layout.bars().size() <= inView);
    QCOMPARE(layout.bars().first().shownIndex, 12000);
    // One pitch below the top is row position 12001.5, which lies in row 12001.
    QCOMPARE(layout.shownIndexAt(layout.plotRect().topLeft() + QPointF(1, ChartStyle::RowPitch)), 12001);
}

// QTEST_MAIN supplies main with an application object, which the font metrics above need. The
// class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included here,
// after the class.
QTEST_MAIN(ChartLayoutTest)
#include "tst_chartlayout.moc"
