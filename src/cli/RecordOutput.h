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
// A CSV field of list bytes, quoted where it must be; a formula gets its mark (FormulaMark.h).
QByteArray csvField(QByteArrayView listBytes);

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
