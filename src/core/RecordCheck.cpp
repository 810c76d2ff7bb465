#include "RecordCheck.h"

#include "RecordFormat.h"
#include "VelmoraConst.h"

namespace {

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// A semicolon or a control character (C0, DEL, or C1 as UTF-8) would break the record line apart.
bool breaksRecord(QByteArrayView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == ';' || c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

} // namespace

QByteArrayView trimBlanksAndControls(QByteArrayView text)
{
    while (!text.isEmpty() && isBlankOrControl(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlankOrControl(text.back()))
        text.chop(1);
    return text;
}

RecordCheck checkNewRecord(QByteArrayView name, QByteArrayView birth, QByteArrayView death)
{
    using namespace VelmoraConst;
    const QByteArrayView trimmed = trimBlanksAndControls(name);
    if (trimmed.isEmpty() || trimBlanksAndControls(birth).isEmpty() || trimBlanksAndControls(death).isEmpty())
        return {std::nullopt, MissingField};
    if (breaksRecord(trimmed))
        return {std::nullopt, NameWithSeparator};
    // Text that is not a year would otherwise be stored as the year 0.
    const std::optional<qint32> birthYear = parseYear(birth);
    if (!birthYear)
        return {std::nullopt, BirthNotANumber};
    const std::optional<qint32> deathYear = parseYear(death);
    if (!deathYear)
        return {std::nullopt, DeathNotANumber};
    return {NewRecord{trimmed, *birthYear, *deathYear}, nullptr};
}
