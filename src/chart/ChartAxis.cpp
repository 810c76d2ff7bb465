// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxis.h"

#include "ChartStyle.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<qint64, 3> Mantissas = {1, 2, 5};
constexpr qint64 MaxStep = qint64(1) << 40;

qint64 floorToStep(double year, qint64 step)
{
    return qint64(std::floor(year / double(step))) * step;
}

} // namespace

qint64 majorTickStep(double yearsPerPixel, double minSpacing)
{
    const double wanted = yearsPerPixel * minSpacing;
    for (qint64 power = 1; power < MaxStep; power *= 10) {
        for (const qint64 mantissa : Mantissas) {
            if (double(mantissa * power) >= wanted)
                return mantissa * power;
        }
    }
    return MaxStep;
}

qint64 minorTickStep(qint64 majorStep, double yearsPerPixel, double minSpacing)
{
    // Steps that divide the major one evenly: 10 → 2, 20 → 10, 50 → 10.
    qint64 mantissa = majorStep;
    while (mantissa >= 10 && mantissa % 10 == 0)
        mantissa /= 10;
    const qint64 minor = majorStep / (mantissa == 2 ? 2 : 5);
    if (minor < 1 || double(minor) / yearsPerPixel < minSpacing)
        return 0;
    return minor;
}

QList<AxisTick> axisTicks(double fromYear, double toYear, double widthPixels, double minLabelSpacing)
{
    QList<AxisTick> ticks;
    if (!(toYear > fromYear) || widthPixels <= 0)
        return ticks;
    const double yearsPerPixel = (toYear - fromYear) / widthPixels;
    const qint64 major = majorTickStep(yearsPerPixel, minLabelSpacing);
    const qint64 minor = minorTickStep(major, yearsPerPixel, ChartStyle::MinMinorSpacing);
    const qint64 step = minor > 0 ? minor : major;
    for (qint64 year = floorToStep(fromYear, step); double(year) <= toYear; year += step) {
        if (double(year) < fromYear)
            continue;
        const bool isMajor = year % major == 0;
        ticks.append({year, isMajor, isMajor ? QString::number(year) : QString(), {}});
    }
    return ticks;
}
