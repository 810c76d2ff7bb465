// SPDX-License-Identifier: GPL-3.0-or-later
// The hit storage: hits of every size in shared blocks, and lines that outlive the blocks' reuse
// and the query that wrote them.
#include "Contemporaries.h"
#include "ScanTestSupport.h"
#include "TestSupport.h"

#include <QtTest/QtTest>

class TestHitBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hitsOfEverySize_data();
    void hitsOfEverySize();
    void keptLinesOutliveTheirBlocksReuse_data() { addPathRows(); }
    void keptLinesOutliveTheirBlocksReuse();

private:
    std::optional<WorkFolder> m_folder;
};

void TestHitBlocks::init()
{
    QVERIFY(m_folder.emplace().isValid());
}

void TestHitBlocks::cleanup()
{
    setScanPath(ScanPath::Best);
    m_folder.reset();
}

void TestHitBlocks::hitsOfEverySize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ScanPath>("path");

    // Enough hits of each kind to fill several hit blocks (256 KiB), so some land at a block's end.
    const auto lines = [](int nameSize, const QByteArray &rest) {
        return (QByteArray(nameSize, 'n') + rest).repeated(12'000);
    };
    for (const auto &[path, pathName] : ScanPaths) {
        // A short hit's text is "name birth-death" below 64 bytes, 52 + 10 being 62.
        for (int nameSize : {0, 51, 52, 53, 54, 55, 56})
            QTest::addRow("name of %d, crlf, %s", nameSize, pathName) << lines(nameSize, ";1700;1800;\r\n") << path;
        QTest::addRow("lf, more fields, %s", pathName) << lines(53, ";-800;1750;note;\n") << path;
        QTest::addRow("no end of the death field, %s", pathName) << lines(40, ";1700;1800\n") << path;
        QTest::addRow("no death field, %s", pathName) << lines(40, ";1700\n") << path;
        QTest::addRow("signs and one digit, %s", pathName) << lines(50, ";-9;+1800;\r\n") << path;
        QTest::addRow("mixed sizes, %s", pathName) << lines(30, ";1700;1800;\n") + lines(54, ";1700;1800;\n")
                + lines(200, ";1700;1800;\n") + "Last;1;1750;" << path;
    }
}

void TestHitBlocks::hitsOfEverySize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ScanPath, path);
    setScanPath(path);
    QVERIFY(writeAll(listFileName(ArtistCategory::Authors), bytes));

    constexpr YearSpan Span{1750, 1750};
    const QByteArrayList expected = expectedHits(bytes, ArtistCategory::Authors, Span);
    ResultList results;
    ContemporariesQuery query;
    for (int round = 0; round < 2; ++round) { // the second into hit blocks the first gave back
        results.clear();
        query.fill(ArtistCategory::Authors, Span, results);
        QCOMPARE(texts(results), expected);
        for (const ResultLine &line : results)
            QCOMPARE(line.bytes().constData()[line.bytes().size()], '\0');
    }
}

// Lines a caller keeps hold their block: the next queries write into other blocks, and the lines
// stay whole after the query that wrote them is gone.
void TestHitBlocks::keptLinesOutliveTheirBlocksReuse()
{
    QFETCH(ScanPath, path);
    setScanPath(path);
    // About 600 KB of hits for either span: three blocks of 256 KiB.
    QVERIFY(writeAll(listFileName(ArtistCategory::Authors),
                     (QByteArray(40, 'a') + ";1700;1750;\n" + QByteArray(40, 'b') + ";1800;1850;\n").repeated(12'000)));
    ResultList kept;
    QByteArrayList keptTexts;
    {
        ContemporariesQuery query;
        query.fill(ArtistCategory::Authors, {1720, 1720}, kept);
        keptTexts = texts(kept);
        for (const qint32 year : {1820, 1720, 1820}) {
            ResultList next;
            query.fill(ArtistCategory::Authors, {year, year}, next);
            QCOMPARE(next.size(), 12'000);
            QCOMPARE(next.back().birth(), QByteArrayView(year == 1720 ? "1700" : "1800"));
        }
    }
    QCOMPARE(keptTexts.size(), 12'000);
    QCOMPARE(keptTexts.front(), QByteArray(40, 'a') + " 1700-1750");
    QCOMPARE(texts(kept), keptTexts);
}

QTEST_GUILESS_MAIN(TestHitBlocks)
#include "tst_hitblocks.moc"
