// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"

#include "ChartHint.h"
#include "ChartPainter.h"
#include "ChartStyle.h"
#include "ListFileError.h"
#include "ListFileWriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSvg/QSvgGenerator>

namespace {

constexpr int MinWidth = 200;
constexpr int MaxSide = 16384; // pixels, also what image viewers open without trouble
constexpr int ScreenDpi = 96;
constexpr qreal PointsPerInch = 72;
constexpr qreal MinPlotHeight = 120;

// The messages' translation context, where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChartExport)
};

void fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

bool paintPng(const ChartLayout &layout, QIODevice &device, qreal scale, QString *error)
{
    QImage image((layout.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        fail(error, Text::tr("The picture is too large"));
        return false;
    }
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintChart(painter, layout);
    painter.end();
    QImageWriter writer(&device, "png");
    if (!writer.write(image)) {
        fail(error, writer.errorString());
        return false;
    }
    return true;
}

// QSvgGenerator writes its title and description as they are, not as XML text.
QString svgText(const QString &text)
{
    return ChartHint::shownText(text).toHtmlEscaped().replace(u'\r', QStringLiteral("&#13;"));
}

void paintSvg(const ChartLayout &layout, QIODevice &device)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(layout.size().toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), layout.size()));
    generator.setResolution(ScreenDpi);
    generator.setTitle(svgText(layout.title()));
    generator.setDescription(svgText(QCoreApplication::applicationName()));
    QPainter painter(&generator);
    paintChart(painter, layout);
}

bool paintPdf(const ChartLayout &layout, QIODevice &device, QString *error)
{
    QPdfWriter writer(&device);
    writer.setTitle(layout.title());
    writer.setCreator(ChartHint::shownText(QCoreApplication::applicationName()));
    writer.setResolution(ScreenDpi);
    writer.setPageSize(QPageSize(layout.size() * PointsPerInch / ScreenDpi, QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&writer)) {
        fail(error, Text::tr("The PDF could not be started"));
        return false;
    }
    paintChart(painter, layout);
    return painter.end();
}

} // namespace

ChartFormat chartFormatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png")
        return ChartFormat::Png;
    if (suffix == u"svg")
        return ChartFormat::Svg;
    if (suffix == u"pdf")
        return ChartFormat::Pdf;
    return ChartFormat::Unknown;
}

ChartOptions exportOptions()
{
    ChartOptions options;
    options.title = true;
    options.font = QFont(QStringLiteral("DejaVu Sans"));
    options.font.setStyleHint(QFont::SansSerif);
    options.font.setPixelSize(ChartStyle::TextPixelSize);
    return options;
}

qreal chartHeightFor(const ChartModel &model, qreal width)
{
    const QSizeF probe(width, MaxSide);
    const qreal frame = MaxSide - ChartLayout::plotRectFor(model, probe, exportOptions()).height();
    const qreal rows = model.shownCount() * ChartStyle::RowPitch;
    return qBound(frame + MinPlotHeight, frame + rows, qreal(MaxSide));
}

bool exportChart(const ChartModel &model, const ChartViewport &viewport, QSizeF size, const QString &fileName,
                 qreal pngScale, QString *error)
{
    const ChartFormat format = chartFormatOf(fileName);
    if (format == ChartFormat::Unknown) {
        fail(error, Text::tr("%1: the name must end in .png, .svg or .pdf").arg(fileName));
        return false;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fail(error, Text::tr("Drawing a chart needs a QGuiApplication"));
        return false;
    }
    const ChartLayout layout(model, viewport, size, exportOptions());
    // Drawn whole first, then written by a list's rules: only a regular file is replaced, in one
    // step, and a link is followed only where a list's would be.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = true;
    if (format == ChartFormat::Png)
        painted = paintPng(layout, buffer, pngScale, error);
    else if (format == ChartFormat::Svg)
        paintSvg(layout, buffer);
    else
        painted = paintPdf(layout, buffer, error);
    if (!painted)
        return false;
    try {
        writeWholeFile(fileName, bytes);
    } catch (const ListFileError &failure) {
        fail(error, failure.details());
        return false;
    }
    return true;
}

bool exportChart(const QueryAnswer &answer, const QString &fileName, int widthPixels, QString *error)
{
    if (widthPixels < MinWidth || widthPixels > MaxSide) {
        fail(error, Text::tr("The width must be from %1 to %2 pixels").arg(MinWidth).arg(MaxSide));
        return false;
    }
    const ChartModel model(answer);
    const qreal width = widthPixels;
    const QSizeF size(width, chartHeightFor(model, width));
    const QRectF plot = ChartLayout::plotRectFor(model, size, exportOptions());
    const ChartViewport viewport = ChartNavigation::fitted(model, plot.size(), true);
    return exportChart(model, viewport, size, fileName, 1, error);
}

void useOffscreenPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
