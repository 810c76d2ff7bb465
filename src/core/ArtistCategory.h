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

struct CategoryInfo
{
    const char *caption; // heading of the category's column, e.g. "Poets"
    const char *typeWord; // entry of the add-artist dialog's type selector, e.g. "Poet"
    const char *fileName; // list file in the current folder, e.g. "Poets.txt"
};

const CategoryInfo &categoryInfo(ArtistCategory category);

inline int categoryIndex(ArtistCategory category)
{
    return static_cast<int>(category);
}

// The list file's name as a path relative to the current folder.
QString listFileName(ArtistCategory category);

// The category whose type word or caption matches the text in any letter case ("poet", "Poets").
std::optional<ArtistCategory> categoryFromText(QStringView text);
