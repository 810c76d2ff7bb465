// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPalette.h"

#include <array>

namespace {

constexpr std::array<QRgb, CategoryCount> CategoryColours = {
    0x0072B2, // Authors: blue
    0xE69F00, // Poets: orange
    0x009E73, // Playwrights: bluish green
    0xCC79A7, // Musicians: reddish purple
    0xD55E00, // Painters: vermillion
    0x56B4E9, // Photographers: sky blue
};

constexpr QRgb Yellow = 0xF0E442;
constexpr int SpanAlpha = 90;
constexpr qreal DarkBelow = 0.5; // relative luminance below which text goes white

} // namespace

namespace ChartPalette {

QColor category(ArtistCategory category)
{
    return QColor::fromRgb(CategoryColours[std::size_t(categoryIndex(category))]);
}

QColor textOn(const QColor &background)
{
    const qreal luminance = 0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luminance < DarkBelow ? QColor(Qt::white) : QColor(Qt::black);
}

QColor background()
{
    return QColor(Qt::white);
}

QColor text()
{
    return QColor(0x20, 0x20, 0x20);
}

QColor mutedText()
{
    return QColor(0x70, 0x70, 0x70);
}

QColor grid()
{
    return QColor(0xE4, 0xE4, 0xE4);
}

QColor span()
{
    QColor colour = QColor::fromRgb(Yellow);
    colour.setAlpha(SpanAlpha);
    return colour;
}

QColor yearLine()
{
    return QColor(Qt::black);
}

QColor cursor()
{
    return QColor(0x40, 0x40, 0x40);
}

QColor emphasis()
{
    return QColor(Qt::black);
}

} // namespace ChartPalette
