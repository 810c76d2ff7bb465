// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDensity.h"

#include "ChartLayout.h"
#include "ChartPalette.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// One pixel row of the picture: how many of the rows it covers are alive in each pixel column,
// and the sum of their colours, as changes at the columns where lives begin and end.
struct Band
{
    std::vector<int> alive, red, green, blue;
    int rows = 0;

    explicit Band(int width)
        : alive(std::size_t(width) + 1)
        , red(std::size_t(width) + 1)
        , green(std::size_t(width) + 1)
        , blue(std::size_t(width) + 1)
    { }

    void add(std::size_t column, int sign, QRgb colour)
    {
        alive[column] += sign;
        red[column] += sign * qRed(colour);
        green[column] += sign * qGreen(colour);
        blue[column] += sign * qBlue(colour);
    }
};

void fillBand(const ChartLayout &layout, int first, int last, qreal scale, Band &band)
{
    const ChartModel &model = layout.model();
    const int width = int(band.alive.size()) - 1;
    const qreal left = layout.plotRect().left();
    band.rows = last - first;
    for (int index = first; index < last; ++index) {
        const ChartRow &row = model.shownRow(index);
        if (!row.birth || !row.death || *row.birth > *row.death)
            continue;
        const int from = int(std::floor((layout.xOf(*row.birth) - left) * scale));
        const int to = int(std::ceil((layout.xOf(double(*row.death) + 1) - left) * scale));
        if (to <= 0 || from >= width)
            continue;
        const QRgb colour = ChartPalette::category(row.category).rgb();
        band.add(std::size_t(qBound(0, from, width)), 1, colour);
        band.add(std::size_t(qBound(0, qMax(to, from + 1), width)), -1, colour);
    }
}

void paintBand(Band &band, QRgb *line)
{
    const std::size_t width = band.alive.size() - 1;
    int alive = 0, red = 0, green = 0, blue = 0;
    for (std::size_t x = 0; x < width; ++x) {
        alive += std::exchange(band.alive[x], 0);
        red += std::exchange(band.red[x], 0);
        green += std::exchange(band.green[x], 0);
        blue += std::exchange(band.blue[x], 0);
        if (alive <= 0)
            continue;
        // A square root, so a few lives among many rows still show.
        const int alpha = int(255 * std::sqrt(qMin(1.0, double(alive) / band.rows)));
        line[x] = qPremultiply(qRgba(red / alive, green / alive, blue / alive, alpha));
    }
    band.alive[width] = band.red[width] = band.green[width] = band.blue[width] = 0;
}

} // namespace

QImage chartDensity(const ChartLayout &layout, qreal scale)
{
    const QRectF plot = layout.plotRect();
    const int width = int(std::ceil(plot.width() * scale));
    const int height = int(std::ceil(plot.height() * scale));
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Band band(width);
    const ChartViewport &viewport = layout.viewport();
    const int count = layout.model().shownCount();
    const double rowsPerPixel = 1.0 / (viewport.rowPitch * scale);
    for (int y = 0; y < height; ++y) {
        const int first = qMax(0, int(std::floor(viewport.topRow + y * rowsPerPixel)));
        const int last = qMin(count, qMax(first + 1, int(std::floor(viewport.topRow + (y + 1) * rowsPerPixel))));
        if (first >= last)
            continue;
        fillBand(layout, first, last, scale, band);
        paintBand(band, reinterpret_cast<QRgb *>(image.scanLine(y)));
    }
    image.setDevicePixelRatio(scale);
    return image;
}
