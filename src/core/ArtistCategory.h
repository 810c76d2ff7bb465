// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

#include <array>
#include <optional>

// The six categories in the one order every list, loop and window uses.
enum class ArtistCategory { Authors, Poets, Playwrights, Musicians, Painters, Photographers };

inline constexpr int CategoryCount = 6;

inline constexpr std::array<ArtistCategory, CategoryCount> AllCategories = {
    ArtistCategory::Authors,   ArtistCategory::Poets,    ArtistCategory::Playwrights,
    ArtistCategory::Musicians, ArtistCategory::Painters, ArtistCategory::Photographers,
};

inline int categoryIndex(ArtistCategory category)
{
    return static_cast<int>(category);
}

// The category's words, translated (context "Category") where the program loaded a translation;
// the command line loads none and so prints them in English. The heading names the category's
// column, legend entry and section ("Poets"); the type word one of its artists ("Poet").
QString categoryHeading(ArtistCategory category);
QString categoryTypeWord(ArtistCategory category);

// The list file's name as a path relative to the current folder.
QString listFileName(ArtistCategory category);

// The category whose English type word or heading matches the text in any letter case ("poet",
// "Poets").
std::optional<ArtistCategory> categoryFromText(QStringView text);
