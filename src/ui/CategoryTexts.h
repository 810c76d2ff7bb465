// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QCoreApplication>

#include <array>

// The categories' words as the windows show them, in category order, marked for translation:
// the column headings of the main window and the type words of the add-artist dialog.
inline constexpr std::array<const char *, CategoryCount> CategoryHeadings = {
    QT_TRANSLATE_NOOP("Category", "Authors"),     QT_TRANSLATE_NOOP("Category", "Poets"),
    QT_TRANSLATE_NOOP("Category", "Playwrights"), QT_TRANSLATE_NOOP("Category", "Musicians"),
    QT_TRANSLATE_NOOP("Category", "Painters"),    QT_TRANSLATE_NOOP("Category", "Photographers"),
};

inline constexpr std::array<const char *, CategoryCount> CategoryTypeWords = {
    QT_TRANSLATE_NOOP("Category", "Author"),     QT_TRANSLATE_NOOP("Category", "Poet"),
    QT_TRANSLATE_NOOP("Category", "Playwright"), QT_TRANSLATE_NOOP("Category", "Musician"),
    QT_TRANSLATE_NOOP("Category", "Painter"),    QT_TRANSLATE_NOOP("Category", "Photographer"),
};

inline QString categoryHeading(ArtistCategory category)
{
    return QCoreApplication::translate("Category", CategoryHeadings[std::size_t(categoryIndex(category))]);
}

inline QString categoryTypeWord(ArtistCategory category)
{
    return QCoreApplication::translate("Category", CategoryTypeWords[std::size_t(categoryIndex(category))]);
}
