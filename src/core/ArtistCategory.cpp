// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistCategory.h"

#include "VelmoraConst.h"

namespace {

using namespace VelmoraConst;

constexpr std::array<CategoryInfo, CategoryCount> Categories = {{
    {"Authors", "Author", AuthorsFileName},
    {"Poets", "Poet", PoetsFileName},
    {"Playwrights", "Playwright", PlaywrightsFileName},
    {"Musicians", "Musician", MusiciansFileName},
    {"Painters", "Painter", PaintersFileName},
    {"Photographers", "Photographer", PhotographersFileName},
}};

} // namespace

const CategoryInfo &categoryInfo(ArtistCategory category)
{
    return Categories[static_cast<std::size_t>(categoryIndex(category))];
}

QString listFileName(ArtistCategory category)
{
    return QString::fromLatin1(categoryInfo(category).fileName);
}

std::optional<ArtistCategory> categoryFromText(QStringView text)
{
    for (const ArtistCategory category : AllCategories) {
        const CategoryInfo &info = categoryInfo(category);
        if (text.compare(QLatin1StringView(info.typeWord), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1StringView(info.caption), Qt::CaseInsensitive) == 0)
            return category;
    }
    return std::nullopt;
}
