// SPDX-License-Identifier: GPL-3.0-or-later
// The scan's kernels for the bytes of names and fields, each form against its portable twin (and
// the twin against the plain rules): control bytes, ASCII runs and their small letters, a text's
// place, and a year field read as one word.
#include "CheckedLine.h"
#include "RecordFormat.h"
#include "scan/AsciiBytes.h"
#include "scan/ByteSearch.h"
#include "scan/ControlBytes.h"
#include "scan/YearReaders.h"

#include <QtTest/QtTest>

#include <vector>

namespace {

// Texts of a few kinds of byte in every order: ASCII letters of both cases and their neighbours,
// blanks, semicolons, line ends, controls, and UTF-8's leads and continuations alone and together.
QByteArray mixture(QRandomGenerator &random, int parts)
{
    // Single leads and continuations can join with whatever is drawn next: "\xc3" before "\xa9"
    // makes a whole letter, "\xc2" before "\x80" a C1 control, and either alone stays malformed.
    static const QByteArrayList kinds = {"a",  "Z",    "@",    "[",    "`",        "{",        " ",
                                         ";",  "\r\n", "\t",   "\x7f", "\xc3\xa9", "\xc2\x85", "\xc2\xa0",
                                         "\xc3", "\xa9", "\xe2\x82\xac", "\xc2", "\xff", "\x80"};
    QByteArray text;
    for (int i = 0; i < parts; ++i)
        text += kinds[random.bounded(int(kinds.size()))];
    return text;
}

// The test's table must have a single QByteArray column. The fixed seed gives the same 200 rows in
// each run, so a failing row can be run again by its name.
void addMixtureRows(quint32 seed)
{
    QRandomGenerator random(seed);
    // Rows have 0 to 79 parts of one to three bytes, so some may be empty and the longest can need
    // four 64-bit words of marks.
    for (int row = 0; row < 200; ++row)
        QTest::addRow("mixture %d", row) << mixture(random, random.bounded(80));
}

} // namespace

// Qt Test pairs slots by name: the one ending in _data fills the table, then its namesake runs
// once for each row.
class TestScanBytes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlBytesAgree_data();
    void controlBytesAgree();
    void asciiBytesAgree_data();
    void asciiBytesAgree();
    void findTextAgrees_data();
    void findTextAgrees();
    void digitWordAsTheRules_data();
    void digitWordAsTheRules();
};

void TestScanBytes::controlBytesAgree_data()
{
    QTest::addColumn<QByteArray>("piece");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ASCII") << QByteArray("Johann Sebastian Bach;1685;1750;\r\n");
    QTest::newRow("two-byte letters") << QByteArray("D\xc3\xbcrer;1471;1528;\r\nDvo\xc5\x99\xc3\xa1k;1;2;\n");
    QTest::newRow("lead at the end") << QByteArray("abc\xc3");
    // The lead is at index 15 and its continuation at 16, so a form that reads 16 bytes at a time
    // must carry the pair across the edge.
    QTest::newRow("lead as a block's last byte") << QByteArray("0123456789abcde\xc3\xbc;1;2;");
    QTest::newRow("lead last of a block and of the piece") << QByteArray("0123456789abcde\xc3");
    QTest::newRow("continuation after a block's end") << QByteArray("0123456789abcdef\xbc;1;2;");
    QTest::newRow("two continuations") << QByteArray("\xc3\xbc\xbc;1;2;");
    QTest::newRow("three bytes") << QByteArray("\xe4\xb8\xad;1;2;");
    QTest::newRow("controls") << QByteArray("a\tb\x1b[31m\x7f\xc2\x85\xc2\x9f\xc2\xa0\xc2\x80;\r\n");
    // The \xc2 is byte 63 and the \x85 byte 64: bit 63 of the first word must be set from a byte
    // that belongs to the second.
    QTest::newRow("C1 control across a word") << QByteArray(63, 'x') + "\xc2\x85" + QByteArray(70, 'y');
    addMixtureRows(11);
}

// The two forms must agree on the answer and on every word of marks; the portable marks are then
// checked byte by byte against the rule written out below.
void TestScanBytes::controlBytesAgree()
{
    QFETCH(QByteArray, piece);
    // As a ListReader hands it: a NUL after it, then more bytes, here of the kinds looked for.
    const QByteArray buffer = piece + '\0' + QByteArray(32, '\x85');
    const auto *const p = reinterpret_cast<const unsigned char *>(buffer.constData());
    // One word more than the full ones, so an empty piece still has a word to write to and 64
    // bytes get two. Both vectors start at zero, so words that neither form writes compare equal.
    const std::size_t words = std::size_t(piece.size() / 64 + 1);
    std::vector<quint64> portable(words), sse2(words);
    const bool portablePlain = Scan::controlBytesPortable(p, piece.size(), portable.data());
    const bool sse2Plain = Scan::controlBytesSse2(p, piece.size(), sse2.data());
    QCOMPARE(sse2Plain, portablePlain);
    QCOMPARE(sse2, portable);
    // This holds one way only: a plain piece must be valid UTF-8, but a piece that is not plain
    // may be valid too.
    if (portablePlain)
        QVERIFY(CheckedLine::allUtf8(piece));
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const auto c = static_cast<unsigned char>(piece[i]);
        // Past the end counts as 0, as the NUL in the buffer does, so a final \xc2 is no control
        // although \x85 bytes follow the NUL.
        const auto next = static_cast<unsigned char>(i + 1 < piece.size() ? piece[i + 1] : 0);
        // A C1 control is marked at its lead alone: for "\xc2\x85" the first byte counts and the
        // second does not, while "\xc2\xa0" is already outside the range.
        const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && next >= 0x80 && next < 0xA0);
        // Byte i is bit i % 64 of word i / 64, lowest bit first: byte 70 is bit 6 of word 1.
        QCOMPARE(bool(portable[std::size_t(i / 64)] >> (i % 64) & 1), control);
    }
}

void TestScanBytes::asciiBytesAgree_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    // The two cases are 0x20 apart, so a range one too wide would turn @ into ` or [ into {.
    QTest::newRow("all letters and their neighbours") << QByteArray("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[`abcdefghijklmnopqrstuvwxyz{");
    // Each text is 46 bytes long, with the high byte moved around the edges of 8- and 16-byte
    // steps and capitals on both sides of it.
    for (int at : {0, 1, 7, 8, 15, 16, 17, 31, 40})
        QTest::addRow("one other byte at %d", at) << QByteArray(at, 'M') + '\xc3' + QByteArray(45 - at, 'N');
    addMixtureRows(12);
}

void TestScanBytes::asciiBytesAgree()
{
    QFETCH(QByteArray, text);
    // Room for the word-at-a-time forms to read and write past the ends.
    const QByteArray padded = text + QByteArray(8, 'Q');
    const char *const begin = padded.constData(), *const end = begin + text.size();
    // Starting at each offset tries every alignment, and the last start gives an empty range.
    // Offsets are compared because QCOMPARE takes two char pointers as strings.
    for (qsizetype from = 0; from <= text.size(); ++from)
        QCOMPARE(Scan::firstHighByte(begin + from, end) - begin, Scan::firstHighBytePortable(begin + from, end) - begin);

    QByteArray fast(text.size() + 8, '\0'), portable(text.size() + 8, '\0');
    Scan::lowerAscii(begin, text.size(), fast.data());
    Scan::lowerAsciiPortable(begin, text.size(), portable.data());
    // Only the text's own length is compared, since what a form leaves in the eight spare bytes is
    // its own affair.
    QCOMPARE(fast.first(text.size()), portable.first(text.size()));
    QCOMPARE(portable.first(text.size()), text.toLower()); // Qt makes ASCII alone small

    for (qsizetype from = 0; from < text.size(); ++from) {
        // Each run is written from the front of the buffer whatever its start, and the count
        // returned says how many bytes of it to compare.
        const qsizetype run = Scan::lowerAsciiRun(begin + from, end, fast.data());
        QCOMPARE(run, Scan::lowerAsciiRunPortable(begin + from, end, portable.data()));
        QCOMPARE(fast.first(run), portable.first(run));
    }
}

void TestScanBytes::findTextAgrees_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("needle");

    const QByteArray names = "johann sebastian bach;1685;1750;\nbach;1;2;\ncarl philipp emanuel bach;1714;1788;\n";
    // "ba" is found in "sebastian" before "bach", "1788;\n" ends exactly at the text's end, and
    // "zz" is nowhere.
    for (const char *needle : {"b", "ba", "bach", "bach;", "an", "n b", ";\n", "zz", "1788;\n", "johann sebastian bach"})
        QTest::addRow("names, %s", needle) << names << QByteArray(needle);
    QTest::newRow("needle longer than the text") << QByteArray("abc") << QByteArray("abcd");
    // From the start the first match is at 11; from 12 on it is at 28, in the second copy, past
    // many a and b bytes that are no match.
    QTest::newRow("first and last bytes that match alone") << QByteArray("axxxb axxb axb ab").repeated(3)
                                                           << QByteArray("axb");
    QRandomGenerator random(13);
    for (int row = 0; row < 60; ++row) {
        // At least 40 parts keep the text from being empty, which the bounded draw below needs.
        // The needle is cut from the text, so it occurs at least once, and near the end it may be
        // shorter than drawn.
        const QByteArray text = mixture(random, 40 + random.bounded(60));
        const qsizetype from = random.bounded(int(text.size()));
        QTest::addRow("mixture %d", row) << text << text.mid(from, 1 + random.bounded(6));
    }
}

void TestScanBytes::findTextAgrees()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, needle);
    const char *const begin = text.constData(), *const end = begin + text.size();
    for (qsizetype from = 0; from <= text.size(); ++from) {
        const char *const fast = findText(begin + from, end, needle);
        QCOMPARE(fast, findTextPortable(begin + from, end, needle));
        const qsizetype expected = text.indexOf(needle, from);
        // A null pointer stands for no match, as -1 does for indexOf, which serves as the
        // independent answer.
        QCOMPARE(fast ? fast - begin : qsizetype(-1), expected);
    }
}

void TestScanBytes::digitWordAsTheRules_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("plain"); // one to eight digits after an optional minus sign

    // A plain word is expected only on little-endian machines; elsewhere these rows expect false,
    // and the year's value must still come out right.
    for (const char *field : {"0", "7", "-7", "1750", "-44", "-0", "9999", "-9999", "12345678", "-12345678", "00001750",
                              "99999999"})
        QTest::newRow(field) << QByteArray(field) << Scan::LittleEndian;
    // The characters / and : stand just below 0 and just above 9, and nine digits are one more
    // than the word holds.
    for (const char *field : {"", "-", "--5", "+1750", " 1750", "1750 ", "17a0", "1:50", "/1", "123456789", "$79E",
                              "-123456789", "1750;"})
        QTest::newRow(field) << QByteArray(field) << false;
}

void TestScanBytes::digitWordAsTheRules()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, plain);
    // Digits after the field must stay out of it.
    const QByteArray buffer = field + "99999999;";
    // The view ends with the field while the buffer goes on: eight bytes read from "1750" are
    // "17509999", of which only the first four may count.
    const QByteArrayView view(buffer.constData(), field.size());
    const Scan::DigitWord word = Scan::digitWord(view);
    QCOMPARE(word.plain, plain);
    if (plain)
        QCOMPARE(word.negative, field.startsWith('-'));
    // Checked for rows that are not plain too, so the reading in the buffer must match yearValue
    // on the field alone for malformed and overlong fields.
    QCOMPARE(yearValueInBuffer(view), yearValue(field));
}

QTEST_GUILESS_MAIN(TestScanBytes)
#include "tst_scanbytes.moc"
