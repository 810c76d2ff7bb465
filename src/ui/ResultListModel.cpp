#include "ResultListModel.h"

#include "VelmoraUtils.h"

#include <QtCore/QSize>
#include <QtGui/QFontMetrics>

namespace {
// Room for the item's own margins, so the last character is not clipped.
constexpr int TextMargin = 6;
} // namespace

ResultListModel::ResultListModel(const QFont &font, int minimumWidth, int itemHeight, QObject *parent)
    : QAbstractListModel(parent)
    , m_font(font)
    , m_minimumWidth(minimumWidth)
    , m_itemHeight(itemHeight)
    , m_scrollWidth(minimumWidth)
{ }

void ResultListModel::setQuery(Query query, YearSpan span)
{
    m_query = query;
    m_span = span;
}

QString ResultListModel::hint(const ResultLine &line) const
{
    const qint32 birth = YearValue({line.birth().data(), std::size_t(line.birth().size())});
    const qint32 death = YearValue({line.death().data(), std::size_t(line.death().size())});
    if (m_query == Query::Year) {
        if (birth > death)
            return tr("The birth year is after the death year");
        return tr("Age in %1: %2").arg(m_span.toYear).arg(qint64(m_span.toYear) - birth);
    }
    const qint64 first = qMax(birth, m_span.fromYear);
    const qint64 last = qMin(death, m_span.toYear);
    if (first > last)
        return tr("No shared years");
    return tr("Shared years: %1\u2013%2 (%3)").arg(first).arg(last).arg(last - first + 1);
}

void ResultListModel::append(const ResultList &lines)
{
    if (lines.isEmpty())
        return;
    // Shaping text is the slow part: each line's width is first estimated from the widths of
    // its characters, and only a line that may beat the widest so far is measured.
    const QFontMetrics metrics(m_font);
    int widest = m_scrollWidth - TextMargin;

    beginInsertRows({}, int(m_lines.size()), int(m_lines.size() + lines.size() - 1));
    m_lines.append(lines);
    m_texts.reserve(m_lines.size());
    for (const ResultLine &line : lines) {
        QString text = DecodeListText(toView(line.text()));
        if (estimatedWidth(metrics, text) > widest)
            widest = qMax(widest, metrics.horizontalAdvance(text));
        m_texts.append(std::move(text));
    }
    m_scrollWidth = qMax(m_minimumWidth, widest + TextMargin);
    endInsertRows();
}

int ResultListModel::estimatedWidth(const QFontMetrics &metrics, const QString &text)
{
    if (m_characterWidths.empty()) {
        m_characterWidths.resize(0x250); // Latin script: every name seen in practice
        for (char16_t c = 0; c < m_characterWidths.size(); ++c)
            m_characterWidths[c] = metrics.horizontalAdvance(QChar(c));
    }
    const int unknown = metrics.maxWidth();
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < m_characterWidths.size() ? m_characterWidths[c.unicode()] : unknown;
    // Kerning and shaping change a line's width only a little from the sum of its characters.
    return width + width / 8 + 4;
}

void ResultListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_texts.clear();
    m_scrollWidth = m_minimumWidth;
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_texts[index.row()];
    case Qt::ToolTipRole:
        return hint(m_lines[index.row()]);
    case Qt::SizeHintRole:
        return QSize(m_scrollWidth, m_itemHeight);
    default:
        return {};
    }
}
