#include "DelimitedReader.h"

#include "VelmoraUtils.h"

namespace {

QChar detectSeparator(const QString &text)
{
    bool quoted = false;
    bool semicolon = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\n' || c == u'\r')
            break;
        else if (c == u'\t')
            return u'\t';
        else if (c == u';')
            semicolon = true;
    }
    return semicolon ? u';' : u',';
}

} // namespace

QList<DelimitedRow> ReadDelimited(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xef\xbb\xbf"))
        body.remove(0, 3);
    const QString text = DecodeListText(toView(body));
    const QChar separator = detectSeparator(text);

    QList<DelimitedRow> rows;
    DelimitedRow row{1, {}};
    qsizetype line = 1;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };

    while (i < size) {
        // One field: quoted, with "" standing for ", or plain up to the separator or line end.
        QString field;
        if (text.at(i) == u'"') {
            ++i;
            while (i < size) {
                const qsizetype quote = text.indexOf(u'"', i);
                const qsizetype end = quote < 0 ? size : quote;
                const QStringView part = QStringView(text).sliced(i, end - i);
                line += part.count(u'\n') + part.count(u'\r') - part.count(u"\r\n");
                field += part;
                i = end + 1;
                if (i < size && text.at(i) == u'"') {
                    field += u'"';
                    ++i;
                    continue;
                }
                break;
            }
        }
        qsizetype end = i;
        while (end < size && text.at(end) != separator && !isBreak(text.at(end)))
            ++end;
        field += QStringView(text).sliced(i, end - i); // anything after a closing quote is kept
        row.fields.append(field);
        i = end;

        if (i < size && text.at(i) == separator) {
            ++i;
            if (i == size || isBreak(text.at(i)))
                row.fields.append(QString()); // a separator at the line end ends an empty field
            continue;
        }
        // The line ends here.
        if (i < size && text.at(i) == u'\r')
            ++i;
        if (i < size && text.at(i) == u'\n')
            ++i;
        if (!(row.fields.size() == 1 && row.fields[0].isEmpty()))
            rows.append(row);
        ++line;
        row = {line, {}};
        row.fields.reserve(3);
        while (i < size && isBreak(text.at(i))) { // blank lines
            if (text.at(i) == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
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
