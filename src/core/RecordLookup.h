// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListReader.h"
#include "ListStream.h"
#include "RecordFormat.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <optional>
#include <vector>

// Which record of a list a person means, found one way for the window and the command line: the
// lines of the name meant, in file order, and of those the ones with the years meant. A result
// line or a Find hit knows its fields as stored; a person typing knows the years' values; a
// selector knows the name alone, which stands for the record a query takes the years from.

// A year that chooses among the records of one name: any, the field's text as stored, or every
// text of one value (1685 chooses "1685" and "+1685").
class YearChoice final
{
public:
    YearChoice() = default;
    static YearChoice stored(QByteArrayView text);
    static YearChoice value(qint32 year);

    bool matches(QByteArrayView field) const;

private:
    enum class Kind { Any, Stored, Value };
    Kind m_kind = Kind::Any;
    QByteArray m_text;
    qint32 m_value = 0;
};

struct YearsChoice
{
    YearChoice birth;
    YearChoice death;

    bool matches(QByteArrayView line) const;
};

// The lines of the category's list whose name passes named(name), in file order, read a piece at
// a time. Raises the open error, for a missing list too.
template <typename Test>
std::vector<QByteArray> recordLinesNamed(ArtistCategory category, Test &&named)
{
    std::vector<QByteArray> lines;
    ListReader reader;
    reader.open(listFileName(category));
    forEachLineAndNameRead(reader, [&](QByteArrayView line, QByteArrayView name) {
        if (named(name))
            lines.push_back(line.toByteArray());
    });
    return lines;
}

// Of the lines, those with the years chosen, in their order; a line that occurs twice, once.
std::vector<QByteArray> chosenRecords(const std::vector<QByteArray> &lines, const YearsChoice &years);

// The record a result line or a hit shows: the first line with these fields as stored.
std::optional<QByteArray> findRecordLine(ArtistCategory category, const RecordFields &shown);
// The record a selector's name stands for: the last line of that name.
std::optional<QByteArray> findRecordLine(ArtistCategory category, QByteArrayView name);
