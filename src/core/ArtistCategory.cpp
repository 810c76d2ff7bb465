// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistCategory.h"

#include "VelmoraConst.h"

#include <QtCore/QCoreApplication>

namespace {

using namespace VelmoraConst;

constexpr char WordsContext[] = "Category";

struct CategoryWords
{
    const char *heading;
    const char *typeWord;
    const char *fileName;
};

// The one table of the categories' words, in category order.
constexpr std::array<CategoryWords, CategoryCount> Categories = {{
    //: A column heading; the timeline's legend. Room: 200 pixels
    {QT_TRANSLATE_NOOP("Category", "Authors"),
     //: A type box entry; the timeline's hints. Room: 122 pixels
     QT_TRANSLATE_NOOP("Category", "Author"), AuthorsFileName},
    //: A column heading; the timeline's legend. Room: 200 pixels
    {QT_TRANSLATE_NOOP("Category", "Poets"),
     //: A type box entry; the timeline's hints. Room: 122 pixels
     QT_TRANSLATE_NOOP("Category", "Poet"), PoetsFileName},
    //: A column heading; the timeline's legend. Room: 200 pixels
    {QT_TRANSLATE_NOOP("Category", "Playwrights"),
     //: A type box entry; the timeline's hints. Room: 122 pixels
     QT_TRANSLATE_NOOP("Category", "Playwright"), PlaywrightsFileName},
    //: A column heading; the timeline's legend. Room: 200 pixels
    {QT_TRANSLATE_NOOP("Category", "Musicians"),
     //: A type box entry; the timeline's hints. Room: 122 pixels
     QT_TRANSLATE_NOOP("Category", "Musician"), MusiciansFileName},
    //: A column heading; the timeline's legend. Room: 200 pixels
    {QT_TRANSLATE_NOOP("Category", "Painters"),
     //: A type box entry; the timeline's hints. Room: 122 pixels
     QT_TRANSLATE_NOOP("Category", "Painter"), PaintersFileName},
    //: A column heading; the timeline's legend. Room: 200 pixels
    {QT_TRANSLATE_NOOP("Category", "Photographers"),
     //: A type box entry; the timeline's hints. Room: 122 pixels
     QT_TRANSLATE_NOOP("Category", "Photographer"), PhotographersFileName},
}};

const CategoryWords &wordsOf(ArtistCategory category)
{
    return Categories[static_cast<std::size_t>(categoryIndex(category))];
}

} // namespace

QString categoryHeading(ArtistCategory category)
{
    return QCoreApplication::translate(WordsContext, wordsOf(category).heading);
}

QString categoryTypeWord(ArtistCategory category)
{
    return QCoreApplication::translate(WordsContext, wordsOf(category).typeWord);
}

QString listFileName(ArtistCategory category)
{
    return QString::fromLatin1(wordsOf(category).fileName);
}

std::optional<ArtistCategory> categoryFromText(QStringView text)
{
    for (const ArtistCategory category : AllCategories) {
        const CategoryWords &words = wordsOf(category);
        if (text.compare(QLatin1StringView(words.typeWord), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1StringView(words.heading), Qt::CaseInsensitive) == 0)
            return category;
    }
    return std::nullopt;
}
