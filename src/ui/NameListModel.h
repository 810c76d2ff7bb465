// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NameList.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>

// A selector's entries: the names of one list file in file order, kept as the file's bytes and
// shown as text (UTF-8 where valid, else Windows-1252).
class NameListModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(NameList names);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The entry's bytes as loaded, for the lookup.
    QByteArrayView nameBytes(int row) const { return m_names[row]; }
    // The entry as shown: a name of megabytes cut to what a person can read.
    QString nameText(int row) const;

    // The first entry that begins with prefix, letter case ignored; -1 when none does.
    int findPrefix(QStringView prefix) const;

private:
    NameList m_names;
    QHash<int, QString> m_cutNames; // the shown text of every name longer than is shown
};
