#include "DelimitedReader.h"

#include "ListEncoding.h"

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

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

DelimitedTable::DelimitedTable(const QByteArray &bytes)
    : m_text(bytes)
{
    if (m_text.startsWith("\xef\xbb\xbf"))
        m_text.remove(0, 3);
    if (!isValidUtf8(m_text))
        m_text = decodeListText(m_text).toUtf8();
    const char separator = detectSeparator(m_text);
    const QByteArray &text = m_text;
    const qsizetype size = text.size();
    m_rows.reserve(std::size_t(text.count('\n') + 1));
    m_fields.reserve(m_rows.capacity() * 3);

    Row row{1, 0, 0};
    qsizetype line = 1;
    qsizetype i = 0;
    const auto endRow = [&] {
        // A line with nothing on it is no row.
        if (!(row.fieldCount == 1 && m_fields.back().size == 0))
            m_rows.push_back(row);
        else
            m_fields.pop_back();
    };

    while (i < size) {
        Field field{false, i, 0};
        if (text.at(i) == '"') {
            // A quoted field: a view of the text between the quotes, unless "" or text after the
            // closing quote make it differ from it.
            field.offset = ++i;
            qsizetype unescapedStart = -1;
            while (i < size) {
                const qsizetype quote = text.indexOf('"', i);
                const qsizetype end = quote < 0 ? size : quote;
                const QByteArrayView part = QByteArrayView(text).sliced(i, end - i);
                line += part.count('\n') + part.count('\r') - part.count("\r\n");
                if (unescapedStart >= 0)
                    m_unescaped += part;
                else
                    field.size = end - field.offset;
                i = end + 1;
                if (i < size && text.at(i) == '"') {
                    if (unescapedStart < 0) {
                        unescapedStart = m_unescaped.size();
                        m_unescaped += QByteArrayView(text).sliced(field.offset, field.size);
                    }
                    m_unescaped += '"';
                    ++i;
                    continue;
                }
                break;
            }
            qsizetype end = i;
            while (end < size && text.at(end) != separator && !isBreak(text.at(end)))
                ++end;
            if (end > i && unescapedStart < 0) {
                unescapedStart = m_unescaped.size();
                m_unescaped += QByteArrayView(text).sliced(field.offset, field.size);
            }
            if (unescapedStart >= 0) {
                m_unescaped += QByteArrayView(text).sliced(i, end - i); // kept after the quote
                field = {true, unescapedStart, m_unescaped.size() - unescapedStart};
            }
            i = end;
        } else {
            while (i < size && text.at(i) != separator && !isBreak(text.at(i)))
                ++i;
            field.size = i - field.offset;
        }
        m_fields.push_back(field);
        ++row.fieldCount;

        if (i < size && text.at(i) == separator) {
            ++i;
            if (i == size || isBreak(text.at(i))) { // a separator at the line end ends an empty field
                m_fields.push_back({false, i, 0});
                ++row.fieldCount;
            }
            continue;
        }
        // The line ends here, and blank lines after it are passed over.
        endRow();
        do {
            if (i < size && text.at(i) == '\r')
                ++i;
            if (i < size && text.at(i) == '\n')
                ++i;
            ++line;
        } while (i < size && isBreak(text.at(i)));
        row = {line, qsizetype(m_fields.size()), 0};
    }
    if (row.fieldCount > 0)
        endRow();
}

QByteArrayView DelimitedTable::field(qsizetype row, qsizetype column) const
{
    const Field &field = m_fields[std::size_t(m_rows[std::size_t(row)].firstField + column)];
    return QByteArrayView(field.unescaped ? m_unescaped : m_text).sliced(field.offset, field.size);
}
