// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "Contemporaries.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <optional>

struct Invocation;

// How commands print records. Every format shows the same fields of a record: the name, the birth
// and death as stored (text), and their year values (numbers). Text is UTF-8 whatever the list's
// encoding.
enum class OutputFormat { Text, Csv, Json };

OutputFormat outputFormat(const Invocation &invocation);

// The category's heading as the commands print it, in UTF-8.
const QByteArray &categoryCaption(ArtistCategory category);

// A JSON string literal of list bytes.
QByteArray jsonString(QByteArrayView listBytes);
// A CSV field of list bytes, quoted where it must be. Text that a spreadsheet would run as a
// formula (beginning with =, +, -, @, tab or CR, and not a plain number such as -43) gets a
// leading ', as OWASP advises against CSV injection; so does such text that already begins with '.
QByteArray csvField(QByteArrayView listBytes);
// A cell of an imported table without the ' that csvField() put in front, so that an export
// imports back exactly; any other cell as it is.
QByteArrayView withoutFormulaMark(QByteArrayView cell);

// {"name": …, "birth": …, "death": …, "birthYear": …, "deathYear": …}, after a "category" key
// when one is given.
QByteArray jsonRecord(QByteArrayView name, QByteArrayView birth, QByteArrayView death,
                      std::optional<ArtistCategory> category = std::nullopt);
// name,birth,death,birth_year,death_year, after the category's caption when one is given; and the
// header line of such rows.
QByteArray csvRecord(QByteArrayView name, QByteArrayView birth, QByteArrayView death,
                     std::optional<ArtistCategory> category = std::nullopt);
QByteArray csvHeader(bool withCategory);

// List bytes as UTF-8.
QByteArray utf8Text(QByteArrayView listBytes);

// A query's six result lists; a category whose list could not be read is left out.
struct QueryResults
{
    ResultLists lists;
    std::array<bool, CategoryCount> read{};
};

QByteArray formatResults(const QueryResults &results, OutputFormat format);
