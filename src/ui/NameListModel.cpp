// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameListModel.h"

#include "ShownText.h"

void NameListModel::setNames(NameList names)
{
    beginResetModel();
    m_names = std::move(names);
    // Cutting a long name means checking all its bytes' encoding: done once here, not per paint.
    m_cutNames.clear();
    if (m_names.longestName() > MaxShownBytes) {
        for (int row = 0; row < int(m_names.size()); ++row) {
            if (m_names[row].size() > MaxShownBytes)
                m_cutNames.insert(row, shownText(m_names[row]));
        }
    }
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return nameText(index.row());
}

QString NameListModel::nameText(int row) const
{
    const QByteArrayView name = m_names[row];
    return name.size() > MaxShownBytes ? m_cutNames.value(row) : decodeListText(name);
}

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

int NameListModel::findPrefix(QStringView prefix) const
{
    // Most names begin in ASCII: those are compared as bytes, without making text of them.
    bool asciiPrefix = true;
    for (const QChar c : prefix)
        asciiPrefix = asciiPrefix && c.unicode() < 0x80;
    const QByteArray folded = asciiPrefix ? prefix.toLatin1().toLower() : QByteArray();
    const qsizetype length = folded.size();

    for (int row = 0; row < int(m_names.size()); ++row) {
        const QByteArrayView name = m_names[row];
        if (asciiPrefix) {
            if (name.size() < length)
                continue;
            qsizetype i = 0;
            while (i < length && static_cast<unsigned char>(name[i]) < 0x80 && asciiLower(name[i]) == folded[i])
                ++i;
            if (i == length)
                return row;
            if (static_cast<unsigned char>(name[i]) < 0x80)
                continue; // an ASCII letter that differs
        }
        if (nameText(row).startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}
