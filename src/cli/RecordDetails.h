// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Command.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QStringList>

#include <array>
#include <optional>

// A record's details on the command line: the options of add and edit that give them, the filters
// of the queries, and their fields in JSON and CSV. `details` is always the text after a line's
// third semicolon, as annotationText() gives it.

// --born-about … --note and --detail, for add and edit.
inline constexpr std::array<CommandOption, 17> DetailOptions = {{
    {"born-about", "Y", "Born about the year Y (-800 is 800 BC, as in the year fields)."},
    {"born-before", "Y", "Born before the year Y."},
    {"born-after", "Y", "Born after the year Y."},
    {"born-between", "A B", "Born between the years A and B: two words, or both after = (=\"A B\")."},
    {"born-on", "DATE",
     "Born on DATE, as the details write a date: 1685-03-21, 1685-03, \"about 1600?\", "
     "-0043-03-15 (EDTF's count: 44 BC); empty to leave out the date."},
    {"died-about", "Y", "Died about the year Y."},
    {"died-before", "Y", "Died before the year Y."},
    {"died-after", "Y", "Died after the year Y."},
    {"died-between", "A B", "Died between the years A and B: two words, or both after = (=\"A B\")."},
    {"died-on", "DATE", "Died on DATE, as --born-on."},
    {"flourished", "A[-B]",
     "Known from work in the year A, or from A to B (\"1422-1441\", or as the details "
     "write it: \"1422 to 1441\"); empty to leave it out."},
    {"place-of-birth", "PLACE", "Born in PLACE; empty to leave it out."},
    {"place-of-death", "PLACE", "Died in PLACE; empty to leave it out."},
    {"tag", "TAG", "A tag, such as a movement or a country; repeat it for more. Empty to leave out the tags."},
    {"link", "URL", "An http or https address; repeat it for more. Empty to leave out the links."},
    {"note", "TEXT", "A note; empty to leave it out."},
    {"detail", "TEXT",
     "All the details in the lists' own words, in place of the options above: \"born about "
     "1390 | flourished 1422 to 1441 | tags early netherlandish\"."},
}};

// The options before them joined with the detail options, for a command's table.
template <std::size_t N>
constexpr std::array<CommandOption, N + DetailOptions.size()> withDetailOptions(const std::array<CommandOption, N> &own)
{
    std::array<CommandOption, N + DetailOptions.size()> all{};
    for (std::size_t i = 0; i < N; ++i)
        all[i] = own[i];
    for (std::size_t i = 0; i < DetailOptions.size(); ++i)
        all[N + i] = DetailOptions[i];
    return all;
}

// The year an option of add or edit gives; anything else is a usage failure naming the option.
qint32 yearArgument(const QString &option, const QString &text);

// The details the options give, written as formatAnnotation() writes them (empty for none), or
// none when no detail option was given. --detail gives them whole; each other option replaces its
// own part of `details` (the edited line's) and leaves the others as they are. A value that is no
// year is a usage failure; details that cannot be read or written are refused (CommandFailure),
// with the reason.
std::optional<QByteArray> detailsFromOptions(const Invocation &invocation, QByteArrayView details);

class Console;
// Warns of what check would report of a line just written: a year field that does not fit its
// details' date.
void warnAboutWrittenLine(Console &console, const QString &fileName, QByteArrayView line);

// --tag and --place: a record passes when it has every tag given (the whole tag) and every place
// given is part of its place of birth or of death; letter case and accents ignored, as names are
// matched. Details that cannot be read pass no filter.
inline constexpr CommandOption TagFilterOption{
    "tag", "TAG",
    "Only the records tagged TAG (letter case and accents ignored); repeat it for several tags, "
    "which all must be there."};
inline constexpr CommandOption PlaceFilterOption{
    "place", "PLACE", "Only the records whose place of birth or of death contains PLACE; repeat it for several."};

class DetailFilter final
{
public:
    explicit DetailFilter(const Invocation &invocation);
    bool isActive() const { return !m_tags.isEmpty() || !m_places.isEmpty(); }
    bool passes(QByteArrayView details) const;

private:
    QStringList m_tags; // folded
    QStringList m_places;
};

// The details' keys of a JSON record, each after ", ": born, died, flourished, tags, links, note,
// unreadableDetails, appended to out.
void appendJsonDetails(QByteArray &out, QByteArrayView details);
// The details' fields of a CSV row, each after a comma; and their titles, each after a comma.
QByteArray csvDetails(QByteArrayView details);
extern const char CsvDetailsHeader[];
