// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerPrint.h"

#include "AnswerSentence.h"
#include "ChartHint.h"
#include "ChartModel.h"
#include "ChartPrint.h"
#include "ShownText.h"
#include "QueryAnswer.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int TitlePoints = 14;
constexpr int HeadingPoints = 12;
constexpr int TextPoints = 10;
constexpr int FooterPoints = 8;
constexpr qreal LineIndentEms = 1.5;
constexpr qreal SectionGapLines = 0.8;
constexpr qreal FooterGapLines = 1;

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AnswerPrint)
};

enum class Style { Title, Summary, Heading, Line, Empty };

struct Fonts
{
    explicit Fonts(QPaintDevice *device)
        : title(font(TitlePoints, true, false))
        , heading(font(HeadingPoints, true, false))
        , text(font(TextPoints, false, false))
        , empty(font(TextPoints, false, true))
        , footer(font(FooterPoints, false, false))
        , titleMetrics(title, device)
        , headingMetrics(heading, device)
        , textMetrics(text, device)
        , footerMetrics(footer, device)
    { }

    static QFont font(int points, bool bold, bool italic)
    {
        QFont font;
        font.setPointSize(points);
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    }

    const QFont &of(Style style) const
    {
        switch (style) {
        case Style::Title:
            return title;
        case Style::Heading:
            return heading;
        case Style::Empty:
            return empty;
        case Style::Summary:
        case Style::Line:
            break;
        }
        return text;
    }

    const QFontMetricsF &metricsOf(Style style) const
    {
        if (style == Style::Title)
            return titleMetrics;
        if (style == Style::Heading)
            return headingMetrics;
        return textMetrics; // the italic face has the same line height here
    }

    QFont title, heading, text, empty, footer;
    QFontMetricsF titleMetrics, headingMetrics, textMetrics, footerMetrics;
};

// One paragraph placed on a page. Most are one line; a text wider than the page is broken into
// lines, between words where it can and anywhere else where it must.
struct Placed
{
    int page = 0;
    QPointF at;
    qreal width = 0;
    Style style = Style::Line;
    QString text;
    std::shared_ptr<QTextLayout> wrapped;
};

class Pages final
{
public:
    Pages(const PrintedAnswer &answer, QPaintDevice &device, QRectF area)
        : m_fonts(&device)
        , m_device(&device)
        , m_area(area)
    {
        const qreal lineHeight = m_fonts.textMetrics.lineSpacing();
        m_bodyBottom = area.bottom() - m_fonts.footerMetrics.lineSpacing() - FooterGapLines * lineHeight;
        m_y = area.top();
        place(Style::Title, answer.title, 0);
        if (!answer.summary.isEmpty())
            place(Style::Summary, answer.summary, 0);
        const qreal indent = LineIndentEms * m_fonts.textMetrics.height();
        for (const PrintedSection &section : answer.sections) {
            m_y += SectionGapLines * lineHeight;
            // A heading never stays alone at the foot of a page.
            const qreal first = lineHeight;
            if (m_y + m_fonts.headingMetrics.lineSpacing() + first > m_bodyBottom && m_y > area.top() + 1)
                newPage();
            place(Style::Heading, section.heading, 0);
            if (section.lines.isEmpty())
                //: Under a category's heading in a printed answer that has none of its artists
                place(Style::Empty, Text::tr("None"), indent);
            for (const QString &line : section.lines)
                place(Style::Line, line, indent);
        }
    }

    const std::vector<Placed> &placed() const { return m_placed; }
    int count() const { return m_page + 1; }
    const Fonts &fonts() const { return m_fonts; }
    qreal footerTop() const { return m_area.bottom() - m_fonts.footerMetrics.lineSpacing(); }

private:
    void newPage()
    {
        ++m_page;
        m_y = m_area.top();
    }

    void place(Style style, const QString &text, qreal indent)
    {
        const QFontMetricsF &metrics = m_fonts.metricsOf(style);
        Placed item{m_page, {}, m_area.width() - indent, style, text, nullptr};
        qreal height = metrics.lineSpacing();
        if (metrics.horizontalAdvance(text) > item.width) {
            item.wrapped = wrap(text, m_fonts.of(style), item.width);
            height = item.wrapped->boundingRect().height();
        }
        if (m_y + height > m_bodyBottom && m_y > m_area.top() + 1) {
            newPage();
            item.page = m_page;
        }
        item.at = QPointF(m_area.left() + indent, m_y);
        m_y += height;
        m_placed.push_back(std::move(item));
    }

    std::shared_ptr<QTextLayout> wrap(const QString &text, const QFont &font, qreal width) const
    {
        auto layout = std::make_shared<QTextLayout>(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    Fonts m_fonts;
    QPaintDevice *m_device;
    QRectF m_area;
    qreal m_bodyBottom = 0;
    qreal m_y = 0;
    int m_page = 0;
    std::vector<Placed> m_placed;
};

QRectF printArea(const QPagedPaintDevice &device)
{
    return QRectF(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiY()).size());
}

} // namespace

PrintedAnswer printedAnswer(const QueryAnswer &answer)
{
    PrintedAnswer printed;
    // The title needs the query alone, not its hits.
    QueryAnswer query = answer;
    query.results = {};
    printed.title = ChartHint::title(ChartModel(std::move(query)));
    printed.summary = answerSentence(answer);
    for (const ArtistCategory category : AllCategories) {
        PrintedSection section{categoryHeading(category), {}};
        const ResultList &lines = answer.results[std::size_t(categoryIndex(category))];
        section.lines.reserve(lines.size());
        for (const ResultLine &line : lines)
            section.lines.append(shownLine(line));
        printed.sections.append(std::move(section));
    }
    return printed;
}

namespace AnswerPrint {

int pageCount(const PrintedAnswer &answer, QPagedPaintDevice &device)
{
    return Pages(answer, device, printArea(device)).count();
}

bool print(QPagedPaintDevice &device, const PrintedAnswer &answer)
{
    const QRectF area = printArea(device);
    const Pages pages(answer, device, area);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const Fonts &fonts = pages.fonts();
    auto item = pages.placed().cbegin();
    for (int page = 0; page < pages.count(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        painter.setPen(Qt::black);
        std::optional<Style> style;
        for (; item != pages.placed().cend() && item->page == page; ++item) {
            if (item->wrapped) {
                item->wrapped->draw(&painter, item->at);
                continue;
            }
            // It fits, so it is drawn at its baseline: far cheaper than laying it out in a box.
            if (item->style != style) {
                style = item->style;
                painter.setFont(fonts.of(*style));
            }
            painter.drawText(item->at + QPointF(0, fonts.metricsOf(item->style).ascent()), item->text);
        }
        // The title at the left of every page's foot, the page number at the right.
        painter.setFont(fonts.footer);
        style.reset();
        painter.setPen(Qt::darkGray);
        const QRectF footer(area.left(), pages.footerTop(), area.width(), fonts.footerMetrics.lineSpacing());
        const QString number = ChartPrint::pageNumberText(page + 1, pages.count());
        const qreal room
            = footer.width() - fonts.footerMetrics.horizontalAdvance(number) - fonts.footerMetrics.height();
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                         fonts.footerMetrics.elidedText(pages.placed().front().text, Qt::ElideRight, room));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, number);
    }
    return painter.end();
}

} // namespace AnswerPrint
