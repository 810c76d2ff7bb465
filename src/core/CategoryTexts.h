// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QCoreApplication>

#include <array>

// The categories' words as the windows and the timeline show them, in category order, marked for
// translation: the column headings and legend entries, and the type words of the dialogs and hints.
inline constexpr std::array<const char *, CategoryCount> CategoryHeadings = {
    //: A column heading; the timeline's legend. Room: 200 pixels
    QT_TRANSLATE_NOOP("Category", "Authors"),
    //: A column heading; the timeline's legend. Room: 200 pixels
    QT_TRANSLATE_NOOP("Category", "Poets"),
    //: A column heading; the timeline's legend. Room: 200 pixels
    QT_TRANSLATE_NOOP("Category", "Playwrights"),
    //: A column heading; the timeline's legend. Room: 200 pixels
    QT_TRANSLATE_NOOP("Category", "Musicians"),
    //: A column heading; the timeline's legend. Room: 200 pixels
    QT_TRANSLATE_NOOP("Category", "Painters"),
    //: A column heading; the timeline's legend. Room: 200 pixels
    QT_TRANSLATE_NOOP("Category", "Photographers"),
};

inline constexpr std::array<const char *, CategoryCount> CategoryTypeWords = {
    //: A type box entry; the timeline's hints. Room: 122 pixels
    QT_TRANSLATE_NOOP("Category", "Author"),
    //: A type box entry; the timeline's hints. Room: 122 pixels
    QT_TRANSLATE_NOOP("Category", "Poet"),
    //: A type box entry; the timeline's hints. Room: 122 pixels
    QT_TRANSLATE_NOOP("Category", "Playwright"),
    //: A type box entry; the timeline's hints. Room: 122 pixels
    QT_TRANSLATE_NOOP("Category", "Musician"),
    //: A type box entry; the timeline's hints. Room: 122 pixels
    QT_TRANSLATE_NOOP("Category", "Painter"),
    //: A type box entry; the timeline's hints. Room: 122 pixels
    QT_TRANSLATE_NOOP("Category", "Photographer"),
};

inline QString categoryHeading(ArtistCategory category)
{
    return QCoreApplication::translate("Category", CategoryHeadings[std::size_t(categoryIndex(category))]);
}

inline QString categoryTypeWord(ArtistCategory category)
{
    return QCoreApplication::translate("Category", CategoryTypeWords[std::size_t(categoryIndex(category))]);
}
