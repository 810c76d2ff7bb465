// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaletteTones.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <cmath>

namespace {

// A little above the minimum, so rounding to 8 bits per channel cannot take a tone below it.
constexpr double TargetContrast = MinimumContrast + 0.1;
constexpr double LightnessStep = 0.01;

double linearChannel(double value)
{
    constexpr double Knee = 0.04045;
    return value <= Knee ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTone(const QColor &colour, const QColor &background)
{
    if (contrastRatio(colour, background) >= MinimumContrast)
        return colour;
    // Away from the background: lighter when white reads better on it than black, else darker.
    const bool lighter = contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    const QColor hsl = colour.toHsl();
    const double step = lighter ? LightnessStep : -LightnessStep;
    for (double lightness = hsl.lightnessF(); lightness >= 0.0 && lightness <= 1.0; lightness += step) {
        const QColor tone = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness)).toRgb();
        if (contrastRatio(tone, background) >= TargetContrast)
            return tone;
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

void setTextTone(QWidget *widget, const QColor &colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, readableTone(colour, QGuiApplication::palette().color(QPalette::Window)));
    widget->setPalette(palette);
}
