// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordCheck.h"

#include "RecordFormat.h"
#include "VelmoraConst.h"

namespace {

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// What in a name would break the record line apart (a semicolon or a line break) or hide in it (a
// tab, or another control character: C0, DEL, or C1 as UTF-8); null when nothing does.
const char *nameRefusal(QByteArrayView name)
{
    using namespace VelmoraConst;
    const char *refusal = nullptr;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == ';' || c == '\r' || c == '\n')
            return NameWithSeparator; // the message of the add-artist dialog wins over the others
        if (refusal)
            continue;
        if (c == '\t')
            refusal = NameWithTab;
        else if (c < 0x20 || c == 0x7F
                 || (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0))
            refusal = NameWithControl;
    }
    return refusal;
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
        return {std::nullopt, {MissingField}};
    if (const char *refusal = nameRefusal(trimmed))
        return {std::nullopt, {refusal}};
    // Text that is not a year would otherwise be stored as the year 0.
    const std::optional<qint32> birthYear = parseYear(birth);
    if (!birthYear)
        return {std::nullopt, {BirthNotANumber}};
    const std::optional<qint32> deathYear = parseYear(death);
    if (!deathYear)
        return {std::nullopt, {DeathNotANumber}};
    return {NewRecord{trimmed.toByteArray(), *birthYear, *deathYear}, {}};
}

RecordCheck checkEditedRecord(QByteArrayView name, QByteArrayView birth, QByteArrayView death)
{
    RecordCheck check = checkNewRecord(name, birth, death);
    if (check.record && check.record->death < check.record->birth) {
        const NewRecord &record = *check.record;
        return {std::nullopt,
                {VelmoraConst::DeathBeforeBirth, {QString::number(record.death), QString::number(record.birth)}}};
    }
    return check;
}
