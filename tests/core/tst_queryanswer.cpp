// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of a query: what was asked, the lists it could not read, and the room it reuses.
#include "Contemporaries.h"
#include "ListFileError.h"
#include "ScanTestSupport.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

namespace {

void writeEveryList(const QString &fixture)
{
    for (const ArtistCategory category : AllCategories)
        QVERIFY(QFile::copy(fixture, listFileName(category)));
}

} // namespace

class TestQueryAnswer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_folder.emplace().isValid()); }
    void cleanup() { m_folder.reset(); }

    void answerIsWhatWasAsked_data();
    void answerIsWhatWasAsked();
    void answerTellsTheListsItCouldNotRead();
    void nextAnswerTakesTheRoomOfTheLast();

private:
    std::optional<WorkFolder> m_folder;
};

void TestQueryAnswer::answerIsWhatWasAsked_data()
{
    QTest::addColumn<QByteArray>("authors"); // the list; the others are empty
    QTest::addColumn<QByteArray>("name"); // the artist asked about; none for a year query
    QTest::addColumn<qint32>("year");
    QTest::addColumn<QueryKind>("kind");
    QTest::addColumn<qint32>("from");
    QTest::addColumn<qint32>("to");
    QTest::addColumn<QByteArray>("artist"); // the chosen record's line
    QTest::addColumn<QByteArrayList>("hits");

    const QByteArray bachs = "Bach;1685;1750;\nHandel;1685;1759;\nBach;1700;1790;\nLater;1800;1850;\n";
    const QByteArrayList alive{"Bach 1685-1750", "Handel 1685-1759", "Bach 1700-1790"};
    QTest::newRow("a year") << bachs << QByteArray() << 1720 << QueryKind::Year << 1720 << 1720 << QByteArray()
                            << alive;
    QTest::newRow("the last record of a name") << bachs << QByteArray("Bach") << 0 << QueryKind::Artist << 1700 << 1790
                                               << QByteArray("Bach 1700-1790") << alive;
    QTest::newRow("years as stored") << QByteArray("X;+0100;$64;\nY;99;101;\n") << QByteArray("X") << 0
                                     << QueryKind::Artist << 100 << 100 << QByteArray("X +0100-$64")
                                     << QByteArrayList{"X +0100-$64", "Y 99-101"};
    QTest::newRow("an unknown name: the span 0 to 0") << bachs << QByteArray("Nobody") << 0 << QueryKind::Artist << 0
                                                      << 0 << QByteArray("Nobody 0-0") << QByteArrayList{};
}

void TestQueryAnswer::answerIsWhatWasAsked()
{
    QFETCH(QByteArray, authors);
    QFETCH(QByteArray, name);
    QFETCH(qint32, year);
    QFETCH(QueryKind, kind);
    QFETCH(qint32, from);
    QFETCH(qint32, to);
    QFETCH(QByteArray, artist);
    QFETCH(QByteArrayList, hits);
    for (const ArtistCategory category : AllCategories)
        QVERIFY(writeAll(listFileName(category), category == ArtistCategory::Authors ? authors : QByteArray()));

    ContemporariesQuery query;
    const QueryAnswer &answer
        = name.isNull() ? query.yearAnswer(year) : query.artistAnswer(ArtistCategory::Authors, name);
    QCOMPARE(&answer, &query.answer());
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.span.fromYear, from);
    QCOMPARE(answer.span.toYear, to);
    QCOMPARE(answer.artistCategory, ArtistCategory::Authors);
    QCOMPARE(answer.artist.bytes(), QByteArrayView(artist));
    QCOMPARE(texts(answer.hits(ArtistCategory::Authors)), hits);
    for (const ArtistCategory category : AllCategories) {
        QVERIFY(!answer.failure(category));
        if (category != ArtistCategory::Authors)
            QVERIFY(answer.hits(category).isEmpty());
    }
}

void TestQueryAnswer::answerTellsTheListsItCouldNotRead()
{
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    QVERIFY(QFile::remove(QStringLiteral("Poets.txt")));
    QVERIFY(QFile::remove(QStringLiteral("Musicians.txt")));
    ContemporariesQuery query;
    const auto verifyRead = [&query](const QList<ArtistCategory> &missing) {
        for (const ArtistCategory category : AllCategories) {
            const std::optional<ListFileError> &failure = query.answer().failure(category);
            QCOMPARE(failure.has_value(), missing.contains(category));
            if (failure)
                QVERIFY(failure->message().contains(listFileName(category)));
            QCOMPARE(query.answer().hits(category).size(), failure ? 0 : 4);
        }
    };
    query.yearAnswer(120);
    verifyRead({ArtistCategory::Poets, ArtistCategory::Musicians});

    // The artist's own list that cannot be read stops the query before any list is read.
    QVERIFY_THROWS_EXCEPTION(ListFileError, query.artistAnswer(ArtistCategory::Poets, "Dup"));
    // A failure belongs to its answer only.
    QVERIFY(QFile::copy(QStringLiteral("Authors.txt"), QStringLiteral("Poets.txt")));
    query.artistAnswer(ArtistCategory::Poets, "Augustine");
    QCOMPARE(query.answer().kind, QueryKind::Artist);
    QCOMPARE(query.answer().hits(ArtistCategory::Poets).size(), 1);
    QVERIFY(query.answer().failure(ArtistCategory::Musicians));
    QVERIFY(QFile::copy(QStringLiteral("Authors.txt"), QStringLiteral("Musicians.txt")));
    query.yearAnswer(120);
    verifyRead({});
}

void TestQueryAnswer::nextAnswerTakesTheRoomOfTheLast()
{
    // Room is told by its size: freed memory may come back from the allocator at the same place.
    QByteArray many;
    for (int i = 0; i < 1000; ++i)
        many += "Artist " + QByteArray::number(i) + ";100;200;\n";
    QVERIFY(writeAll(listFileName(ArtistCategory::Authors), many + "Late;500;600;\n"));
    ContemporariesQuery query;
    QCOMPARE(query.yearAnswer(150).hits(ArtistCategory::Authors).size(), 1000);
    const ResultList &late = query.yearAnswer(550).hits(ArtistCategory::Authors);
    QCOMPARE(texts(late), QByteArrayList{"Late 500-600"});
    QVERIFY(late.capacity() >= 1000);

    // A copy still held keeps its lines, bytes and all, and the next answer takes other room.
    QVERIFY(QFile::remove(listFileName(ArtistCategory::Authors)));
    writeEveryList(QStringLiteral(VELMORA_TEST_DATA "/query-authors.txt"));
    const QueryAnswer held = query.artistAnswer(ArtistCategory::Authors, "Contemporary");
    const QByteArrayList heldHits = texts(held.hits(ArtistCategory::Authors));
    QCOMPARE(heldHits, (QByteArrayList{"Contemporary 190-240", "Dup 100-200", "Dup 100-200"}));
    for (const qint32 year : {120, 354, 120}) {
        const QueryAnswer &next = query.yearAnswer(year);
        QVERIFY(next.hits(ArtistCategory::Authors).constData() != held.hits(ArtistCategory::Authors).constData());
        QCOMPARE(texts(next.hits(ArtistCategory::Authors)).size(), year == 120 ? 4 : 1);
    }
    QCOMPARE(texts(held.hits(ArtistCategory::Authors)), heldHits);
    QCOMPARE(held.artist.name(), QByteArrayView("Contemporary"));
    QCOMPARE(held.kind, QueryKind::Artist);
}

QTEST_GUILESS_MAIN(TestQueryAnswer)
#include "tst_queryanswer.moc"
