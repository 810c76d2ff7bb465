// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the record readers and compares them with slow, literal models.
#include "Contemporaries.h"
#include "ListEncoding.h"
#include "ListText.h"
#include "RecordFormat.h"
#include "RecordScanner.h"
#include "scan/AsciiBytes.h"
#include "scan/ByteSearch.h"
#include "scan/ControlBytes.h"
#include "scan/Processor.h"
#include "scan/StopMasks.h"
#include "scan/YearReaders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QTemporaryDir>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

[[noreturn]] void mismatch(const char *what)
{
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

// Lines as the file format describes them, one byte at a time.
std::vector<std::string> modelLines(const std::string &text, bool &cut)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    cut = false;
    while (i < text.size()) {
        if (text[i] == '\0') {
            cut = true;
            break;
        }
        std::string line;
        while (i < text.size() && text[i] != '\r' && text[i] != '\n' && text[i] != '\0')
            line += text[i++];
        lines.push_back(line);
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
    }
    return lines;
}

// ExtractField with 1-based positions, as written in the rules.
std::string modelField(int n, std::string rest)
{
    for (int k = 1; k <= n - 1; ++k) {
        const std::size_t p = rest.find(';') + 1; // 1-based, 0 when none
        if (p != 0)
            rest = rest.substr(p);
    }
    const std::size_t p = rest.find(';') + 1;
    return p == 0 ? std::string() : rest.substr(0, p - 1);
}

// Whether a reader cut a line into the fields the rules give.
bool sameFields(const RecordFields &fields, const std::string &line)
{
    return fields.name == modelField(1, line) && fields.birth == modelField(2, line)
        && fields.death == modelField(3, line);
}

std::int32_t modelYear(const std::string &text)
{
    static const std::regex decimal("^ *([+-]?)([0-9]+)$");
    static const std::regex hex("^ *([+-]?)(\\$|x|X|0x|0X)([0-9A-Fa-f]{1,8})$");
    std::smatch m;
    if (std::regex_match(text, m, hex)) {
        const std::uint32_t pattern = std::uint32_t(std::strtoul(m[3].str().c_str(), nullptr, 16));
        return std::int32_t(m[1] == "-" ? 0u - pattern : pattern);
    }
    if (std::regex_match(text, m, decimal)) {
        std::string digits = m[2].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > 10)
            return 0;
        const long long value = std::strtoll(digits.c_str(), nullptr, 10) * (m[1] == "-" ? -1 : 1);
        return value < INT32_MIN || value > INT32_MAX ? 0 : std::int32_t(value);
    }
    return 0;
}

// The query's hits in text as a list of the category, against the model's lines and years, on
// both scan paths. The spans are the first line's birth to the last line's death, as an artist's
// query asks, and the last line's death alone, as a year's does, so that lines meet them.
void checkQuery(ArtistCategory category, const QByteArray &text, const std::vector<std::string> &lines)
{
    static QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        mismatch("query folder");
    QFile file(listFileName(category));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        mismatch("query file");
    file.close();
    std::vector<YearSpan> spans{YearSpan{}};
    if (!lines.empty()) {
        const qint32 lastDeath = modelYear(modelField(3, lines.back()));
        spans = {YearSpan{modelYear(modelField(2, lines.front())), lastDeath}, YearSpan{lastDeath, lastDeath}};
    }
    // Kept from input to input, as the window keeps its query: fresh buffers for each would be
    // most of a run's time.
    static ContemporariesQuery query;
    const ScanPath best = bestScanPath();
    for (const YearSpan span : spans) {
        QByteArrayList expected;
        for (const std::string &line : lines) {
            const std::string birth = modelField(2, line), death = modelField(3, line);
            if (SpanMatchesLifetime(category, span, modelYear(birth), modelYear(death)))
                expected.append(QByteArray::fromStdString(modelField(1, line) + ' ' + birth + '-' + death));
        }
        for (const ScanPath path : {ScanPath::Best, ScanPath::LineByLine}) {
            setScanPath(path);
            ResultList results;
            query.fill(category, span, results);
            if (query.lastScanPath() != (path == ScanPath::Best ? best : path))
                mismatch("query path");
            QByteArrayList found;
            for (const ResultLine &line : results)
                found.append(line.bytes().toByteArray());
            if (found != expected)
                mismatch(path == ScanPath::Best ? "query hits, best path" : "query hits, line by line");
        }
    }
}

// The lines forEachLine and ListText find, against the model's.
void checkLines(const QByteArray &bytes, const std::vector<std::string> &expected, bool modelCut)
{
    std::vector<std::string> readLines;
    const bool readCut
        = forEachLine(bytes, [&](QByteArrayView l) { readLines.emplace_back(l.data(), std::size_t(l.size())); });
    if (readLines != expected || readCut != modelCut)
        mismatch("forEachLine");

    const ListText listText(bytes);
    if (listText.lines().size() != expected.size() || listText.cutAtNul() != modelCut)
        mismatch("ListText");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (listText.lines()[i] != expected[i])
            mismatch("ListText line");
    }
}

// Every way of making the stop masks gives the plain one's bits. They read the byte after the
// last block, the NUL that ends the QByteArray's bytes.
void checkStopMasks(const QByteArray &bytes)
{
    using namespace Scan;
    const std::size_t blocks = std::size_t(bytes.size()) / BlockSize;
    const auto *const start = reinterpret_cast<const unsigned char *>(bytes.constData());
    std::vector<StopMasks> plain(blocks), sse2(blocks), avx2(blocks), chosen(blocks);
    stopMasksPortable(start, blocks, plain.data());
    stopMasksSse2(start, blocks, sse2.data());
    if (hasAvx2())
        stopMasksAvx2(start, blocks, avx2.data());
    stopMasks(start, blocks, chosen.data());
    const auto same = [](const StopMasks &a, const StopMasks &b) {
        return a.semicolons == b.semicolons && a.ends == b.ends && a.crBeforeLf == b.crBeforeLf;
    };
    for (std::size_t b = 0; b < blocks; ++b) {
        if (!same(sse2[b], plain[b]) || !same(chosen[b], plain[b]) || (hasAvx2() && !same(avx2[b], plain[b])))
            mismatch("stopMasks");
    }
}

// The kernels for the bytes of names, each form against its portable twin: the bytes are a
// QByteArray's, so a NUL follows them; the copy gives the word-at-a-time forms room past the end.
void checkByteKernels(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    const QByteArray padded = bytes + QByteArray(16, '\x85');
    const char *const begin = padded.constData(), *const end = begin + size;
    const auto *const p = reinterpret_cast<const unsigned char *>(begin);
    std::vector<quint64> portable(std::size_t(size / 64 + 1)), sse2(portable.size());
    if (Scan::controlBytesPortable(p, size, portable.data()) != Scan::controlBytesSse2(p, size, sse2.data())
        || portable != sse2)
        mismatch("controlBytes");
    for (qsizetype from : {qsizetype(0), size / 3, size / 2}) {
        if (Scan::firstHighByte(begin + from, end) != Scan::firstHighBytePortable(begin + from, end))
            mismatch("firstHighByte");
        QByteArray fast(size + 8, '\0'), plain(size + 8, '\0');
        const qsizetype run = Scan::lowerAsciiRun(begin + from, end, fast.data());
        if (run != Scan::lowerAsciiRunPortable(begin + from, end, plain.data()) || fast.first(run) != plain.first(run))
            mismatch("lowerAsciiRun");
        const QByteArrayView needle = QByteArrayView(begin + from, end).first(std::min<qsizetype>(size - from, 3));
        if (!needle.isEmpty() && findText(begin, end, needle) != findTextPortable(begin, end, needle))
            mismatch("findText");
    }
    QByteArray fast(size + 8, '\0'), plain(size + 8, '\0');
    Scan::lowerAscii(begin, size, fast.data());
    Scan::lowerAsciiPortable(begin, size, plain.data());
    if (fast.first(size) != plain.first(size))
        mismatch("lowerAscii");
}

// The records forEachRecord and the queries' forEachLifetime cut, against the model's fields and
// years.
void checkRecords(const QByteArray &bytes, const std::vector<std::string> &expected, bool modelCut)
{
    std::size_t record = 0;
    const bool recordsCut = forEachRecord(bytes, [&](const RecordFields &fields) {
        if (record >= expected.size())
            mismatch("forEachRecord count");
        const std::string &line = expected[record++];
        if (!sameFields(fields, line))
            mismatch("forEachRecord fields");
    });
    if (record != expected.size() || recordsCut != modelCut)
        mismatch("forEachRecord count");

    // The queries' reading, over a copy with readable bytes after its NUL, as a reader's pieces are.
    const QByteArray padded = bytes + QByteArray(8, '\0');
    record = 0;
    const bool lifetimesCut = forEachLifetime(QByteArrayView(padded).first(bytes.size()),
                                              [&](const RecordFields &fields, qint32 birth, qint32 death) {
        if (record >= expected.size())
            mismatch("forEachLifetime count");
        const std::string &line = expected[record++];
        if (!sameFields(fields, line))
            mismatch("forEachLifetime fields");
        if (birth != modelYear(modelField(2, line)) || death != modelYear(modelField(3, line)))
            mismatch("forEachLifetime years");
    });
    if (record != expected.size() || lifetimesCut != modelCut)
        mismatch("forEachLifetime count");
}

// ExtractField of every line, and the whole input and each birth field as a year.
void checkFieldsAndYears(const std::string &text, const std::vector<std::string> &expected)
{
    for (const std::string &line : expected) {
        for (int n = 1; n <= 4; ++n) {
            if (ExtractField(n, line) != modelField(n, line))
                mismatch("ExtractField");
        }
    }
    if (yearValue(text) != modelYear(text))
        mismatch("YearValue");
    for (const std::string &line : expected) {
        const std::string field = modelField(2, line);
        if (yearValue(field) != modelYear(field))
            mismatch("YearValue field");
        const std::string buffered = field + "99999999;"; // digits after it must stay out
        if (yearValueInBuffer(QByteArrayView(buffered.data(), qsizetype(field.size()))) != modelYear(field))
            mismatch("yearValueInBuffer field");
    }
}

// Valid UTF-8 is what Qt's own decoder takes without an error.
void checkDecoding(const std::string &text, const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString qtDecoded = utf8(bytes);
    if (isValidUtf8(text) != !utf8.hasError())
        mismatch("IsValidUtf8");
    if (!utf8.hasError() && decodeListText(text) != qtDecoded)
        mismatch("DecodeListText");
    if (decodeListText(text).size() > qsizetype(text.size()))
        mismatch("DecodeListText");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    bool modelCut = false;
    const std::vector<std::string> expected = modelLines(text, modelCut);
    const QByteArray bytes(text.data(), qsizetype(text.size()));

    checkLines(bytes, expected, modelCut);
    checkStopMasks(bytes);
    checkByteKernels(bytes);
    checkRecords(bytes, expected, modelCut);
    checkFieldsAndYears(text, expected);
    checkQuery(ArtistCategory::Authors, bytes, expected);
    checkQuery(ArtistCategory::Photographers, bytes, expected);
    checkDecoding(text, bytes);
    return 0;
}
