// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFormat.h"

#include "ListEncoding.h"

#include <algorithm>
#include <charconv>
#include <limits>

RecordFields recordFields(QByteArrayView line)
{
    return {ExtractField(1, line), ExtractField(2, line), ExtractField(3, line)};
}

QByteArrayView ExtractField(int fieldNumber, QByteArrayView line)
{
    QByteArrayView rest = line;
    for (int i = 1; i < fieldNumber; ++i) {
        const qsizetype semicolon = rest.indexOf(';');
        if (semicolon >= 0)
            rest = rest.sliced(semicolon + 1);
    }
    const qsizetype semicolon = rest.indexOf(';');
    return semicolon < 0 ? QByteArrayView() : rest.first(semicolon);
}

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr qsizetype MaxHexDigits = 8;

qsizetype hexPrefixLength(QByteArrayView digits)
{
    if (!digits.isEmpty() && (digits[0] == '$' || digits[0] == 'x' || digits[0] == 'X'))
        return 1;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return 2;
    return 0;
}

std::optional<qint32> hexYear(QByteArrayView digits, bool negative)
{
    if (digits.isEmpty() || digits.size() > MaxHexDigits)
        return std::nullopt;
    quint32 pattern = 0;
    for (const char c : digits) {
        const int value = hexDigitValue(c);
        if (value < 0)
            return std::nullopt;
        pattern = pattern << 4 | quint32(value);
    }
    return qint32(negative ? 0u - pattern : pattern);
}

std::optional<qint32> decimalYear(QByteArrayView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    const qint64 limit = negative ? qint64(std::numeric_limits<qint32>::max()) + 1 : std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

} // namespace

std::optional<qint32> parseYear(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const QByteArrayView digits = text.sliced(i);
    if (const qsizetype prefix = hexPrefixLength(digits))
        return hexYear(digits.sliced(prefix), negative);
    return decimalYear(digits, negative);
}

void appendRecord(QByteArray &lines, QByteArrayView name, qint32 birth, qint32 death)
{
    constexpr qsizetype YearsAndSemicolons = 2 * 11 + 3; // two signed 32-bit years at most
    const qsizetype start = lines.size();
    lines.resize(start + name.size() + YearsAndSemicolons);
    char *p = std::copy(name.begin(), name.end(), lines.data() + start);
    *p++ = ';';
    p = std::to_chars(p, p + 11, birth).ptr;
    *p++ = ';';
    p = std::to_chars(p, p + 11, death).ptr;
    *p++ = ';';
    lines.truncate(p - lines.constData());
}

QByteArray formatRecord(QByteArrayView name, qint32 birth, qint32 death)
{
    QByteArray line;
    appendRecord(line, name, birth, death);
    return line;
}

QByteArray recordLine(const RecordFields &fields)
{
    QByteArray line;
    line.reserve(fields.name.size() + fields.birth.size() + fields.death.size() + 3);
    return line.append(fields.name).append(';').append(fields.birth).append(';').append(fields.death).append(';');
}

void appendRecordText(QByteArray &out, const RecordFields &fields)
{
    // Each field on its own: a line of Windows-1252 may hold a field that is UTF-8 (plain ASCII).
    if (isValidUtf8(fields.name) && isValidUtf8(fields.birth) && isValidUtf8(fields.death)) {
        const qsizetype start = out.size();
        out.resize(start + recordTextSize(fields));
        writeRecordText(out.data() + start, fields);
        return;
    }
    const auto utf8 = [](QByteArrayView field) {
        return isValidUtf8(field) ? field.toByteArray() : decodeListText(field).toUtf8();
    };
    const QByteArray name = utf8(fields.name), birth = utf8(fields.birth), death = utf8(fields.death);
    appendRecordText(out, {name, birth, death});
}

QString recordText(QByteArrayView line)
{
    QByteArray text;
    appendRecordText(text, recordFields(line));
    return QString::fromUtf8(text);
}

RecordTexts recordTexts(QByteArrayView line)
{
    const RecordFields fields = recordFields(line);
    return {decodeListText(fields.name), decodeListText(fields.birth), decodeListText(fields.death)};
}
