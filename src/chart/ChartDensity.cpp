#include "ChartDensity.h"

#include "ChartLayout.h"
#include "ChartPalette.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

struct Band
{
    std::array<std::vector<int>, CategoryCount> changes; // +1 where a life starts, -1 after it ends
    std::array<bool, CategoryCount> used{};
    int rows = 0;
};

// One pixel row of the picture: the rows it covers, summed per category and pixel column.
void fillBand(const ChartLayout &layout, int first, int last, qreal scale, Band &band)
{
    const ChartModel &model = layout.model();
    const int width = int(band.changes[0].size()) - 1;
    const qreal left = layout.plotRect().left();
    for (int index = first; index < last; ++index) {
        const ChartRow &row = model.shownRow(index);
        ++band.rows;
        if (!row.birth || !row.death || *row.birth > *row.death)
            continue;
        const int from = int(std::floor((layout.xOf(*row.birth) - left) * scale));
        const int to = int(std::ceil((layout.xOf(double(*row.death) + 1) - left) * scale));
        if (to <= 0 || from >= width)
            continue;
        const std::size_t category = std::size_t(categoryIndex(row.category));
        band.changes[category][std::size_t(qBound(0, from, width))] += 1;
        band.changes[category][std::size_t(qBound(0, qMax(to, from + 1), width))] -= 1;
        band.used[category] = true;
    }
}

using Colours = std::array<std::array<qreal, 3>, CategoryCount>;

void paintBand(Band &band, QRgb *line, const Colours &colours)
{
    const int width = int(band.changes[0].size()) - 1;
    std::array<int, CategoryCount> alive{};
    for (int x = 0; x < width; ++x) {
        int total = 0;
        qreal red = 0, green = 0, blue = 0;
        for (std::size_t c = 0; c < std::size_t(CategoryCount); ++c) {
            if (!band.used[c])
                continue;
            alive[c] += band.changes[c][std::size_t(x)];
            band.changes[c][std::size_t(x)] = 0;
            total += alive[c];
            red += alive[c] * colours[c][0];
            green += alive[c] * colours[c][1];
            blue += alive[c] * colours[c][2];
        }
        if (total == 0)
            continue;
        // A square root, so a few lives among many rows still show.
        const qreal alpha = std::sqrt(qMin(1.0, qreal(total) / band.rows));
        line[x] = qPremultiply(
            qRgba(int(255 * red / total), int(255 * green / total), int(255 * blue / total), int(255 * alpha)));
    }
    for (std::size_t c = 0; c < std::size_t(CategoryCount); ++c) {
        band.changes[c][std::size_t(width)] = 0;
        band.used[c] = false;
    }
    band.rows = 0;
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
    Colours colours;
    for (const ArtistCategory category : AllCategories) {
        const QColor colour = ChartPalette::category(category);
        colours[std::size_t(categoryIndex(category))] = {colour.redF(), colour.greenF(), colour.blueF()};
    }
    Band band;
    for (auto &changes : band.changes)
        changes.assign(std::size_t(width) + 1, 0);
    const ChartViewport &viewport = layout.viewport();
    const int count = layout.model().shownCount();
    const double rowsPerPixel = 1.0 / (viewport.rowPitch * scale);
    for (int y = 0; y < height; ++y) {
        const int first = qMax(0, int(std::floor(viewport.topRow + y * rowsPerPixel)));
        const int last = qMin(count, qMax(first + 1, int(std::floor(viewport.topRow + (y + 1) * rowsPerPixel))));
        if (first >= last)
            continue;
        fillBand(layout, first, last, scale, band);
        paintBand(band, reinterpret_cast<QRgb *>(image.scanLine(y)), colours);
    }
    image.setDevicePixelRatio(scale);
    return image;
}
