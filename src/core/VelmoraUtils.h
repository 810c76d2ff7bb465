#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QChar>
#include <QtCore/QString>

#include <optional>
#include <string_view>

// Field number fieldNumber (1-based) of a record line: the text before the semicolon that ends it,
// or empty when no semicolon ends it. Nothing is trimmed.
std::string_view ExtractField(int fieldNumber, std::string_view line);

// A year field's value: a signed 32-bit integer, or 0 for any text that is not one.
// Accepts leading blanks, one sign, decimal digits, or up to eight hexadecimal digits after
// $, x, X, 0x or 0X read as a 32-bit pattern.
qint32 YearValue(std::string_view text);
// The same, with no value for a text that is not an integer.
std::optional<qint32> ParseYear(std::string_view text);

// Whether a character typed into a year box may reach it: backspace and the digits 0 to 9.
bool IsYearKey(QChar key);

// The birth or death field of the last line of the file whose name field is exactly name.
// Empty when no line has that name. Raises the open error when the file cannot be read.
QByteArray LookupBirthYear(const QString &fileName, std::string_view name);
QByteArray LookupDeathYear(const QString &fileName, std::string_view name);

// Text of list-file bytes for people: UTF-8 where the bytes are valid UTF-8, else Windows-1252.
QString DecodeListText(std::string_view bytes);
// The character that a byte stands for in Windows-1252.
char16_t Windows1252Character(unsigned char byte);
bool IsValidUtf8(std::string_view bytes);

inline std::string_view toView(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

inline QByteArray toBytes(std::string_view view)
{
    return {view.data(), qsizetype(view.size())};
}
