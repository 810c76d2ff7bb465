// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the CSV and TSV reader of import and compares its rows with a slow,
// literal model of the same rules.
#include "DelimitedReader.h"
#include "ListEncoding.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void mismatch(const char *what)
{
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

struct ModelRow
{
    long line;
    std::vector<std::string> fields;
};

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Tab when the first line has one outside quotes, else semicolon when it has one, else comma.
char modelSeparator(const std::string &text)
{
    bool quoted = false, semicolon = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (isBreak(c))
            break;
        else if (c == '\t')
            return '\t';
        else if (c == ';')
            semicolon = true;
    }
    return semicolon ? ';' : ',';
}

// One field from i: quoted ("" for a quote, text after the closing quote kept, no closing quote
// runs to the end) or plain. Counts the line breaks inside quotes, CR LF once.
std::string modelField(const std::string &text, std::size_t &i, char separator, long &line)
{
    const std::size_t n = text.size();
    std::string field;
    if (text[i] == '"') {
        ++i;
        for (;;) {
            for (; i < n && text[i] != '"'; ++i) {
                if (text[i] == '\n' || (text[i] == '\r' && !(i + 1 < n && text[i + 1] == '\n')))
                    ++line;
                field += text[i];
            }
            if (i >= n)
                return field;
            ++i;
            if (i < n && text[i] == '"') {
                field += '"';
                ++i;
                continue;
            }
            break;
        }
    }
    for (; i < n && text[i] != separator && !isBreak(text[i]); ++i)
        field += text[i];
    return field;
}

std::vector<ModelRow> modelRows(const std::string &text)
{
    const char separator = modelSeparator(text);
    std::vector<ModelRow> rows;
    ModelRow row{1, {}};
    long line = 1;
    const auto endRow = [&] {
        if (!(row.fields.size() == 1 && row.fields[0].empty())) // a line with nothing on it
            rows.push_back(row);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        row.fields.push_back(modelField(text, i, separator, line));
        if (i < text.size() && text[i] == separator) {
            if (++i == text.size())
                row.fields.emplace_back();
            continue;
        }
        endRow();
        do {
            if (i < text.size() && text[i] == '\r')
                ++i;
            if (i < text.size() && text[i] == '\n')
                ++i;
            ++line;
        } while (i < text.size() && isBreak(text[i]));
        row = {line, {}};
    }
    if (!row.fields.empty())
        endRow();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The text the reader works on: without a UTF-8 byte-order mark, as UTF-8.
    QByteArray text = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    if (!isValidUtf8(text))
        text = decodeListText(text).toUtf8();
    const std::vector<ModelRow> expected = modelRows(text.toStdString());

    const DelimitedTable table(bytes);
    if (table.rowCount() != qsizetype(expected.size()))
        mismatch("row count");
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        const ModelRow &model = expected[std::size_t(row)];
        if (table.line(row) != model.line)
            mismatch("line number");
        if (table.fieldCount(row) != qsizetype(model.fields.size()))
            mismatch("field count");
        for (qsizetype column = 0; column < table.fieldCount(row); ++column) {
            const std::string &field = model.fields[std::size_t(column)];
            if (table.field(row, column) != QByteArrayView(field.data(), qsizetype(field.size())))
                mismatch("field");
        }
    }

    const char *encoding = unicodeEncodingOf(bytes);
    const bool utf32 = size >= 4 && ((data[0] == 0xff && data[1] == 0xfe && data[2] == 0 && data[3] == 0)
                                     || (data[0] == 0 && data[1] == 0 && data[2] == 0xfe && data[3] == 0xff));
    const bool utf16 = !utf32 && size >= 2 && ((data[0] == 0xff && data[1] == 0xfe) || (data[0] == 0xfe && data[1] == 0xff));
    if ((encoding == nullptr) != (!utf16 && !utf32) || (utf32 && std::string(encoding) != "UTF-32")
        || (utf16 && std::string(encoding) != "UTF-16"))
        mismatch("unicodeEncodingOf");
    return 0;
}
