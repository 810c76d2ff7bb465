// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for one record line: the fields, the year values, the line breaks and the text.
#include "ListEncoding.h"
#include "ListText.h"
#include "RecordCheck.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "ScanTestSupport.h"
#include "VelmoraConst.h"
#include "scan/YearReaders.h"

#include <QtTest/QtTest>

class TestRecordFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extractField_data();
    void extractField();
    void yearValue_data();
    void yearValue();
    void lineReading_data();
    void lineReading();
    void joinWritesCrLfAfterEveryLine();
    void decodeListText_data();
    void decodeListText();
    void newRecordCheck_data();
    void newRecordCheck();
};

void TestRecordFields::extractField_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArrayList>("fields"); // fields 1 to 4

    QTest::newRow("well formed") << QByteArray("A;120;190;") << QByteArrayList{"A", "120", "190", ""};
    QTest::newRow("no final semicolon") << QByteArray("A;120;190") << QByteArrayList{"A", "120", "", ""};
    QTest::newRow("two fields") << QByteArray("A;120") << QByteArrayList{"A", "", "", ""};
    QTest::newRow("no semicolon") << QByteArray("Anonymous") << QByteArrayList{"", "", "", ""};
    QTest::newRow("empty line") << QByteArray() << QByteArrayList{"", "", "", ""};
    QTest::newRow("text after third") << QByteArray("A;120;190;extra;") << QByteArrayList{"A", "120", "190", "extra"};
    QTest::newRow("blanks kept") << QByteArray("A ; 120;190 ;") << QByteArrayList{"A ", " 120", "190 ", ""};
    QTest::newRow("empty fields") << QByteArray(";;;") << QByteArrayList{"", "", "", ""};
    QTest::newRow("missing death") << QByteArray("A;120;;") << QByteArrayList{"A", "120", "", ""};
    QTest::newRow("utf-8 name") << QByteArray("Dvo\xc5\x99\xc3\xa1k;1841;1904;")
                                << QByteArrayList{"Dvo\xc5\x99\xc3\xa1k", "1841", "1904", ""};
    QTest::newRow("only semicolons run out") << QByteArray("A;") << QByteArrayList{"A", "", "", ""};
}

void TestRecordFields::extractField()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArrayList, fields);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(ExtractField(n, line).toByteArray(), fields[n - 1]);

    // The query's one-pass reader must cut the same fields, whatever ends the line.
    for (const QByteArray &end : {QByteArray(), QByteArray("\r\n"), QByteArray("\n")}) {
        int records = 0;
        forEachRecord(end.isEmpty() ? line : line + end + "next;1;2;", [&](const RecordFields &split) {
            if (records++ > 0)
                return;
            QCOMPARE(split.name.toByteArray(), fields[0]);
            QCOMPARE(split.birth.toByteArray(), fields[1]);
            QCOMPARE(split.death.toByteArray(), fields[2]);
        });
        QCOMPARE(records, end.isEmpty() ? int(!line.isEmpty()) : 2); // an empty text has no line
    }
}

void TestRecordFields::yearValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("value");

    QTest::newRow("decimal") << QByteArray("1685") << 1685;
    QTest::newRow("negative") << QByteArray("-800") << -800;
    QTest::newRow("plus sign") << QByteArray("+120") << 120;
    QTest::newRow("leading zeros") << QByteArray("0090") << 90;
    QTest::newRow("many leading zeros") << QByteArray("000000000000012") << 12;
    QTest::newRow("leading blanks") << QByteArray("   42") << 42;
    QTest::newRow("blanks then sign") << QByteArray("  -42") << -42;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << 0;
    QTest::newRow("sign only") << QByteArray("-") << 0;
    QTest::newRow("trailing blank") << QByteArray("120 ") << 0;
    QTest::newRow("letter after") << QByteArray("12a") << 0;
    QTest::newRow("circa") << QByteArray("c.120") << 0;
    QTest::newRow("tab not skipped") << QByteArray("\t120") << 0;
    QTest::newRow("blank after sign") << QByteArray("- 12") << 0;
    QTest::newRow("two signs") << QByteArray("+-12") << 0;
    QTest::newRow("decimal point") << QByteArray("12.0") << 0;
    QTest::newRow("max") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("max plus one") << QByteArray("2147483648") << 0;
    QTest::newRow("min") << QByteArray("-2147483648") << qint32(-2147483647 - 1);
    QTest::newRow("min minus one") << QByteArray("-2147483649") << 0;
    QTest::newRow("far too long") << QByteArray("99999999999999999999") << 0;
    QTest::newRow("dollar hex") << QByteArray("$79E") << 0x79E;
    QTest::newRow("x hex") << QByteArray("x1f") << 31;
    QTest::newRow("X hex") << QByteArray("XFF") << 255;
    QTest::newRow("0x hex") << QByteArray("0x10") << 16;
    QTest::newRow("0X hex") << QByteArray("0XaB") << 171;
    QTest::newRow("negative hex") << QByteArray("-$10") << -16;
    QTest::newRow("blanks then hex") << QByteArray("  $10") << 16;
    QTest::newRow("eight F") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("high bit pattern") << QByteArray("$80000000") << qint32(-2147483647 - 1);
    QTest::newRow("negated pattern") << QByteArray("-$FFFFFFFF") << 1;
    QTest::newRow("nine hex digits") << QByteArray("$000000001") << 0;
    QTest::newRow("prefix only") << QByteArray("$") << 0;
    QTest::newRow("0x only") << QByteArray("0x") << 0;
    QTest::newRow("bad hex digit") << QByteArray("$1G") << 0;
    QTest::newRow("hex trailing blank") << QByteArray("$1 ") << 0;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("double prefix") << QByteArray("$0x1") << 0;
    QTest::newRow("eight digits") << QByteArray("12345678") << 12345678;
    QTest::newRow("eight digits, negative") << QByteArray("-99999999") << -99999999;
    QTest::newRow("nine digits") << QByteArray("123456789") << 123456789;
    QTest::newRow("colon after digits") << QByteArray("19:") << 0;
    QTest::newRow("slash between digits") << QByteArray("1/2") << 0;
}

void TestRecordFields::yearValue()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, value);
    QCOMPARE(::yearValue(text), value);

    // The word-at-a-time reading, with digits after the field that it must not take in.
    const QByteArray buffer = text + "99999999;";
    QCOMPARE(yearValueInBuffer(QByteArrayView(buffer).first(text.size())), value);

    // Both years of a record at once, the text as either, beside a year of each length.
    for (const QByteArray &other : {QByteArray("7"), QByteArray("-15"), QByteArray("1685"), QByteArray("-1234")}) {
        const QByteArray record = text + ';' + other + ";99999999;";
        const auto birth = QByteArrayView(record).first(text.size());
        const auto death = QByteArrayView(record).sliced(text.size() + 1, other.size());
        const Lifetime pair = lifetimeInBuffer(birth, death);
        QCOMPARE(pair.birth, value);
        QCOMPARE(pair.death, ::yearValue(other));
        const Lifetime swapped = lifetimeInBuffer(death, birth);
        QCOMPARE(swapped.birth, ::yearValue(other));
        QCOMPARE(swapped.death, value);
    }
}

void TestRecordFields::lineReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<bool>("cutAtNul");

    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"} << false;
    QTest::newRow("lf") << QByteArray("a\nb\n") << QByteArrayList{"a", "b"} << false;
    QTest::newRow("cr") << QByteArray("a\rb\r") << QByteArrayList{"a", "b"} << false;
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"} << false;
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{} << false;
    QTest::newRow("one break") << QByteArray("\r\n") << QByteArrayList{""} << false;
    QTest::newRow("two breaks at end") << QByteArray("a\r\n\r\n") << QByteArrayList{"a", ""} << false;
    QTest::newRow("lf cr") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"} << false;
    QTest::newRow("cr cr") << QByteArray("a\r\rb") << QByteArrayList{"a", "", "b"} << false;
    QTest::newRow("lf lf") << QByteArray("a\n\nb") << QByteArrayList{"a", "", "b"} << false;
    QTest::newRow("empty middle") << QByteArray("a\r\n\r\nb\r\n") << QByteArrayList{"a", "", "b"} << false;
    QTest::newRow("nul ends text") << QByteArray("a\r\nb\0c\r\nd\r\n", 11) << QByteArrayList{"a", "b"} << true;
    QTest::newRow("nul first") << QByteArray("\0a", 2) << QByteArrayList{} << true;
    QTest::newRow("nul after break") << QByteArray("a\n\0b", 4) << QByteArrayList{"a"} << true;
    QTest::newRow("records, crlf") << QByteArray("A;1;2;\r\nB;3;4\r\n") << QByteArrayList{"A;1;2;", "B;3;4"} << false;
    QTest::newRow("cr before nul") << QByteArray("A;1;2;\r\0B;3;4;", 14) << QByteArrayList{"A;1;2;"} << true;
    QTest::newRow("semicolons after a cr") << QByteArray("A;1\r;2;\n") << QByteArrayList{"A;1", ";2;"} << false;
    QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbf"
                                                        "a;1;2;\n")
                                          << QByteArrayList{"\xef\xbb\xbf"
                                                            "a;1;2;"}
                                          << false;
    QTest::newRow("nothing trimmed") << QByteArray(" a ;1;2; \t\n") << QByteArrayList{" a ;1;2; \t"} << false;
}

void TestRecordFields::lineReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);
    QFETCH(bool, cutAtNul);

    // The reader itself, and the list of lines built with it.
    QByteArrayList read;
    const bool cut = forEachLine(bytes, [&](QByteArrayView line) { read.append(line.toByteArray()); });
    QCOMPARE(read, lines);
    QCOMPARE(cut, cutAtNul);
    compareRecordsWithLines(bytes);
    if (QTest::currentTestFailed())
        return;

    const ListText text(bytes);
    read.clear();
    for (const QByteArrayView line : text.lines())
        read.append(line.toByteArray());
    QCOMPARE(read, lines);
    QCOMPARE(text.cutAtNul(), cutAtNul);
}

void TestRecordFields::joinWritesCrLfAfterEveryLine()
{
    QCOMPARE(joinListLines(std::vector<QByteArrayView>{"a;1;2;", "", "b;3;4;"}),
             QByteArray("a;1;2;\r\n\r\nb;3;4;\r\n"));
    QCOMPARE(joinListLines(std::vector<QByteArrayView>{}), QByteArray());
}

void TestRecordFields::decodeListText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Bach") << QStringLiteral("Bach");
    QTest::newRow("utf-8") << QByteArray("D\xc3\xbcrer") << QStringLiteral("D\u00fcrer");
    QTest::newRow("windows-1252") << QByteArray("D\xfcrer") << QStringLiteral("D\u00fcrer");
    QTest::newRow("windows-1252 high range") << QByteArray("\x80\x8a\x9f") << QStringLiteral("\u20ac\u0160\u0178");
    QTest::newRow("overlong utf-8 is not utf-8") << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
    QTest::newRow("surrogate is not utf-8") << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u20ac");
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
    QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbf"
                                                        "Anacreon")
                                          << QStringLiteral("\ufeffAnacreon");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xbb") << QStringLiteral("\U0001F3BB");
}

void TestRecordFields::decodeListText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(::decodeListText(bytes), text);
}

void TestRecordFields::newRecordCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QByteArray>("line"); // empty when refused
    QTest::addColumn<QByteArray>("refusal");

    QTest::newRow("plain") << "Mary Polly Woods" << "1777" << "1855" << QByteArray("Mary Polly Woods;1777;1855;") << QByteArray();
    QTest::newRow("trimmed") << "  \tAnna Seghers  " << "1900" << "1983" << QByteArray("Anna Seghers;1900;1983;") << QByteArray();
    QTest::newRow("accents") << "Anton\u00edn Dvo\u0159\u00e1k" << "1841" << "1904"
                             << QByteArray("Anton\xc3\xadn Dvo\xc5\x99\xc3\xa1k;1841;1904;") << QByteArray();
    QTest::newRow("before year 1") << "Sappho" << "-630" << "-570" << QByteArray("Sappho;-630;-570;") << QByteArray();
    QTest::newRow("no name") << "   " << "1" << "2" << QByteArray() << QByteArray(VelmoraConst::MissingField);
    QTest::newRow("semicolon") << "A;B" << "1" << "2" << QByteArray() << QByteArray(VelmoraConst::NameWithSeparator);
    QTest::newRow("birth text") << "A" << "c.1600" << "1650" << QByteArray() << QByteArray(VelmoraConst::BirthNotANumber);
    QTest::newRow("death text") << "A" << "1600" << "1650s" << QByteArray() << QByteArray(VelmoraConst::DeathNotANumber);
}

// The texts come from temporaries, as a dialog hands over its boxes' text: the checked record
// must still be whole after they are gone (the window once wrote freed bytes into a list).
void TestRecordFields::newRecordCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, refusal);

    const RecordCheck check = checkNewRecord(name.toUtf8(), birth.toUtf8(), death.toUtf8());
    QCOMPARE(QByteArray(check.refusal.text), refusal);
    QCOMPARE(check.record.has_value(), refusal.isEmpty());
    if (check.record) {
        // Fresh allocations of the same size land where the freed texts were.
        const QByteArray overwrite(name.toUtf8().size(), '\0');
        QCOMPARE(formatRecord(check.record->name, check.record->birth, check.record->death), line);
    }
}

QTEST_GUILESS_MAIN(TestRecordFields)
#include "tst_recordfields.moc"
