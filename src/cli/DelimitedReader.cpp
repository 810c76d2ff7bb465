#include "DelimitedReader.h"

#include "VelmoraUtils.h"

namespace {

char detectSeparator(const QByteArray &text)
{
    bool quoted = false;
    bool semicolon = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == '\t')
            return '\t';
        else if (c == ';')
            semicolon = true;
    }
    return semicolon ? ';' : ',';
}

} // namespace

QList<DelimitedRow> ReadDelimited(const QByteArray &bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    if (!IsValidUtf8(toView(text)))
        text = DecodeListText(toView(text)).toUtf8();
    const char separator = detectSeparator(text);

    QList<DelimitedRow> rows;
    rows.reserve(text.count('\n') + 1);
    DelimitedRow row{1, {}};
    qsizetype line = 1;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto isBreak = [](char c) { return c == '\n' || c == '\r'; };

    while (i < size) {
        // One field: quoted, with "" standing for ", or plain up to the separator or line end.
        QByteArray field;
        if (text.at(i) == '"') {
            field = QByteArray(""); // not null: a quoted field, even when empty
            ++i;
            while (i < size) {
                const qsizetype quote = text.indexOf('"', i);
                const qsizetype end = quote < 0 ? size : quote;
                const QByteArrayView part = QByteArrayView(text).sliced(i, end - i);
                line += part.count('\n') + part.count('\r') - part.count("\r\n");
                if (field.isEmpty())
                    field = part.toByteArray(); // one allocation for the usual field without ""
                else
                    field += part;
                i = end + 1;
                if (i < size && text.at(i) == '"') {
                    field += '"';
                    ++i;
                    continue;
                }
                break;
            }
        }
        qsizetype end = i;
        while (end < size && text.at(end) != separator && !isBreak(text.at(end)))
            ++end;
        if (field.isNull())
            field = QByteArray(text.constData() + i, end - i);
        else if (end > i)
            field += QByteArrayView(text).sliced(i, end - i); // anything after a closing quote is kept
        row.fields.append(std::move(field));
        i = end;

        if (i < size && text.at(i) == separator) {
            ++i;
            if (i == size || isBreak(text.at(i)))
                row.fields.append(QByteArray()); // a separator at the line end ends an empty field
            continue;
        }
        // The line ends here.
        if (i < size && text.at(i) == '\r')
            ++i;
        if (i < size && text.at(i) == '\n')
            ++i;
        if (!(row.fields.size() == 1 && row.fields[0].isEmpty()))
            rows.append(row);
        ++line;
        row = {line, {}};
        row.fields.reserve(3);
        while (i < size && isBreak(text.at(i))) { // blank lines
            if (text.at(i) == '\r' && i + 1 < size && text.at(i + 1) == '\n')
                ++i;
            ++i;
            ++line;
            row.line = line;
        }
    }
    if (!row.fields.isEmpty())
        rows.append(row);
    return rows;
}
