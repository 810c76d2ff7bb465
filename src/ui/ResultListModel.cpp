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
{
}

void ResultListModel::append(const ResultList &lines)
{
    if (lines.isEmpty())
        return;
    const QFontMetrics metrics(m_font);
    // Measuring is the slow part: a line too short to beat the widest so far is skipped.
    const int widestCharacter = qMax(1, metrics.maxWidth());
    int widest = m_scrollWidth - TextMargin;

    beginInsertRows({}, int(m_lines.size()), int(m_lines.size() + lines.size() - 1));
    m_lines.append(lines);
    m_texts.reserve(m_lines.size());
    for (const ResultLine &line : lines) {
        QString text = DecodeListText(toView(line.text()));
        if (text.size() * widestCharacter > widest)
            widest = qMax(widest, metrics.horizontalAdvance(text));
        m_texts.append(std::move(text));
    }
    m_scrollWidth = qMax(m_minimumWidth, widest + TextMargin);
    endInsertRows();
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
    case Qt::SizeHintRole:
        return QSize(m_scrollWidth, m_itemHeight);
    default:
        return {};
    }
}
