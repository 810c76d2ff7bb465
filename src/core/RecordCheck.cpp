#include "RecordCheck.h"

#include "VelmoraConst.h"
#include "VelmoraUtils.h"

#include <algorithm>

QString TrimBlanksAndControls(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

RecordCheck CheckNewRecord(const QString &name, const QString &birth, const QString &death)
{
    using namespace VelmoraConst;
    NewRecord record{TrimBlanksAndControls(name), 0, 0};
    if (record.name.isEmpty() || TrimBlanksAndControls(birth).isEmpty() || TrimBlanksAndControls(death).isEmpty())
        return {std::nullopt, MissingField};
    // A semicolon or a control character inside the name would break the record line apart.
    if (std::any_of(record.name.begin(), record.name.end(),
                    [](QChar c) { return c == u';' || c.category() == QChar::Other_Control; }))
        return {std::nullopt, NameWithSeparator};
    // Text that is not a year would otherwise be stored as the year 0.
    const std::optional<qint32> birthYear = ParseYear(toView(birth.toUtf8()));
    if (!birthYear)
        return {std::nullopt, BirthNotANumber};
    const std::optional<qint32> deathYear = ParseYear(toView(death.toUtf8()));
    if (!deathYear)
        return {std::nullopt, DeathNotANumber};
    record.birth = *birthYear;
    record.death = *deathYear;
    return {record, nullptr};
}
