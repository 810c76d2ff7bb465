/*
 * Reads fields and years out of semicolon-separated record lines and turns list-file bytes into
 * text. YearValue() handles plain short numbers itself and hands the rest to ParseYear(), turning
 * a refusal into 0. The two lookups share one helper that reads the file afresh on each call.
 * DecodeListText() chooses the encoding from the bytes alone, relying on IsValidUtf8() to rule
 * UTF-8 in or out. Nothing is kept between calls.
 */
#include "VelmoraUtils.h"

#include "ListText.h"

#include <QtCore/QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>

// The result points into line, so it is valid only as long as those bytes are. For "A;1685;1750;"
// field 2 drops "A;" and returns "1685".
std::string_view ExtractField(int fieldNumber, std::string_view line)
{
    std::string_view rest = line;
    for (int i = 1; i < fieldNumber; ++i) {
        const std::size_t semicolon = rest.find(';');
        // With too few semicolons rest stays at the last piece, which has none, so the search
        // below fails and the field comes out empty: field 3 of "A;1685" is empty, not "1685".
        if (semicolon != std::string_view::npos)
            rest.remove_prefix(semicolon + 1);
    }
    const std::size_t semicolon = rest.find(';');
    return semicolon == std::string_view::npos ? std::string_view() : rest.substr(0, semicolon);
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

} // namespace

qint32 YearValue(std::string_view text)
{
    // Years as the program writes them: up to nine digits after an optional minus sign, which
    // cannot overflow. Every other text takes the full rules.
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    // An empty text or a lone minus sign fails this test and ends as 0 through ParseYear().
    if (text.size() > i && text.size() - i <= 9) {
        qint32 value = 0;
        for (; i < text.size(); ++i) {
            // Unsigned subtraction wraps for characters below '0', so the single test against 9
            // refuses both sides of the digit range.
            const unsigned digit = unsigned(text[i]) - '0';
            // Starts again from the whole text, dropping the partial value: "$7C5" comes here and
            // gives 1989.
            if (digit > 9)
                return ParseYear(text).value_or(0);
            value = value * 10 + qint32(digit);
        }
        return text[0] == '-' ? -value : value;
    }
    return ParseYear(text).value_or(0);
}

// Only spaces are skipped, and only before the sign. Every character after the sign and prefix
// must be a digit, so "- 5" and "1685 " have no value.
std::optional<qint32> ParseYear(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string_view digits = text.substr(i);

    std::size_t hexPrefix = 0;
    if (!digits.empty() && (digits[0] == '$' || digits[0] == 'x' || digits[0] == 'X'))
        hexPrefix = 1;
    else if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        hexPrefix = 2;

    if (hexPrefix != 0) {
        digits.remove_prefix(hexPrefix);
        // The limit counts leading zeros too, and keeps the shifts below from pushing bits out of
        // the 32-bit pattern.
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        quint32 pattern = 0;
        for (const char c : digits) {
            const int value = hexDigitValue(c);
            if (value < 0)
                return std::nullopt;
            pattern = pattern << 4 | quint32(value);
        }
        // Negating while unsigned wraps harmlessly. "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
        return qint32(negative ? 0u - pattern : pattern);
    }

    if (digits.empty())
        return std::nullopt;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const qint64 limit = negative ? qint64(std::numeric_limits<qint32>::max()) + 1 : std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps value small enough that the next multiplication fits 64
        // bits, however long the text is.
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

bool IsYearKey(QChar key)
{
    return key == QChar(8) || (key >= u'0' && key <= u'9');
}

namespace {

// The member pointer selects birth or death, so both lookups match names in the same way.
QByteArray lookupField(const QString &fileName, std::string_view name, std::string_view RecordFields::*field)
{
    const QByteArray bytes = readFileBytes(fileName);
    // The field is copied because a view into the local bytes would dangle after the return.
    return toBytes(LastRecordNamed(toView(bytes), name).*field);
}

} // namespace

QByteArray LookupBirthYear(const QString &fileName, std::string_view name)
{
    return lookupField(fileName, name, &RecordFields::birth);
}

QByteArray LookupDeathYear(const QString &fileName, std::string_view name)
{
    return lookupField(fileName, name, &RecordFields::death);
}

bool IsValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p != end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int continuation;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; like
        // stray continuation bytes, they reach the final else.
        if (c >= 0xC2 && c <= 0xDF) {
            continuation = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            continuation = 2;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            continuation = 3;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        // Must come before p[1] is read. A sequence needs continuation + 1 bytes: E2 82 at the end
        // leaves 2 where 3 are needed, and is refused.
        if (end - p <= continuation)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= continuation; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += continuation + 1;
    }
    return true;
}

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1 controls as Windows does.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

// Outside 0x80..0x9F a byte equals its Unicode code point, so 0xE9 is U+00E9.
char16_t Windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
}

QString DecodeListText(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    // UTF-8 is tried first because Windows-1252 accepts any bytes and would never give way to it.
    // A final lone 0xE9 is not valid UTF-8, so such text is read as Windows-1252.
    if (IsValidUtf8(bytes)) {
        // QString::fromUtf8() would drop a leading byte-order mark; list files keep it as text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    // Each byte becomes exactly one UTF-16 unit, so the size is known and the loop fills the whole
    // uninitialized string.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = Windows1252Character(byte);
    }
    return text;
}
