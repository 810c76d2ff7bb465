// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordLookup.h"

#include <QtCore/QSet>

YearChoice YearChoice::stored(QByteArrayView text)
{
    YearChoice choice;
    choice.m_kind = Kind::Stored;
    choice.m_text = text.toByteArray();
    return choice;
}

YearChoice YearChoice::value(qint32 year)
{
    YearChoice choice;
    choice.m_kind = Kind::Value;
    choice.m_value = year;
    return choice;
}

bool YearChoice::matches(QByteArrayView field) const
{
    switch (m_kind) {
    case Kind::Stored:
        return field == m_text;
    case Kind::Value:
        return yearValue(field) == m_value;
    case Kind::Any:
        break;
    }
    return true;
}

bool YearsChoice::matches(QByteArrayView line) const
{
    return birth.matches(ExtractField(2, line)) && death.matches(ExtractField(3, line));
}

std::vector<QByteArray> chosenRecords(const std::vector<QByteArray> &lines, const YearsChoice &years)
{
    std::vector<QByteArray> chosen;
    QSet<QByteArray> seen;
    for (const QByteArray &line : lines) {
        if (years.matches(line) && !seen.contains(line)) {
            seen.insert(line);
            chosen.push_back(line);
        }
    }
    return chosen;
}

std::optional<QByteArray> findRecordLine(ArtistCategory category, const RecordFields &shown)
{
    const YearsChoice years{YearChoice::stored(shown.birth), YearChoice::stored(shown.death)};
    for (QByteArray &line : recordLinesNamed(category, [&](QByteArrayView name) { return name == shown.name; })) {
        if (years.matches(line))
            return std::move(line);
    }
    return std::nullopt;
}

std::optional<QByteArray> findRecordLine(ArtistCategory category, QByteArrayView name)
{
    std::vector<QByteArray> lines = recordLinesNamed(category, [&](QByteArrayView each) { return each == name; });
    if (lines.empty())
        return std::nullopt;
    return std::move(lines.back());
}
