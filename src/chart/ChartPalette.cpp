// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPalette.h"

#include <array>
#include <cmath>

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
constexpr int DarkSpanAlpha = 44; // fainter on a dark background, so muted names read on it
constexpr int DarkWindowBelow = 128; // lightness of a dark scheme's window colour

// One colour per scheme: light, dark.
struct Pair
{
    QRgb light;
    QRgb dark;

    QColor in(ChartScheme scheme) const { return QColor::fromRgb(scheme == ChartScheme::Dark ? dark : light); }
};

constexpr Pair Background{0xFFFFFF, 0x1E1F22};
constexpr Pair Text{0x202020, 0xE6E6E6};
// Dark enough on white under the yellow span, light enough on the dark background.
constexpr Pair MutedText{0x666666, 0xB0B0B0};
constexpr Pair Grid{0xE4E4E4, 0x3A3C40};
constexpr Pair YearLine{0x000000, 0xFFFFFF};
constexpr Pair Cursor{0x404040, 0xC8C8C8};
constexpr Pair Emphasis{0x000000, 0xFFFFFF};

qreal linear(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

namespace ChartPalette {

QColor category(ArtistCategory category)
{
    return QColor::fromRgb(CategoryColours[std::size_t(categoryIndex(category))]);
}

qreal luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

qreal contrast(const QColor &one, const QColor &other)
{
    const qreal a = luminance(one) + 0.05;
    const qreal b = luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

QColor textOn(const QColor &background)
{
    // One of the two always reaches 4.5:1: black from a luminance of 0.175 up, white below 0.183.
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return contrast(white, background) >= contrast(black, background) ? white : black;
}

ChartScheme schemeFor(const QColor &windowColour)
{
    return windowColour.lightness() < DarkWindowBelow ? ChartScheme::Dark : ChartScheme::Light;
}

QColor background(ChartScheme scheme)
{
    return Background.in(scheme);
}

QColor text(ChartScheme scheme)
{
    return Text.in(scheme);
}

QColor mutedText(ChartScheme scheme)
{
    return MutedText.in(scheme);
}

QColor grid(ChartScheme scheme)
{
    return Grid.in(scheme);
}

QColor span(ChartScheme scheme)
{
    QColor colour = QColor::fromRgb(Yellow);
    colour.setAlpha(scheme == ChartScheme::Dark ? DarkSpanAlpha : SpanAlpha);
    return colour;
}

QColor yearLine(ChartScheme scheme)
{
    return YearLine.in(scheme);
}

QColor cursor(ChartScheme scheme)
{
    return Cursor.in(scheme);
}

QColor emphasis(ChartScheme scheme)
{
    return Emphasis.in(scheme);
}

} // namespace ChartPalette
