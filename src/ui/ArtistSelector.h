// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWidgets/QComboBox>

class NameListModel;
class NameList;

// An editable drop-down selector whose entries stay in the order given. Typing completes the
// text to the first entry it begins (case ignored) and selects that entry; userChanged() is
// emitted only for changes the user makes:
// - a typed character that completes to an entry, when the selected entry changed;
// - a typed character that matches no entry, Backspace, Delete, cut, paste: no entry selected;
// - an entry picked from the list, or reached with the arrow, page, Home and End keys or the
//   wheel while the list is closed.
// Changes made from code never emit it.
class ArtistSelector final : public QComboBox
{
    Q_OBJECT

public:
    explicit ArtistSelector(QWidget *parent = nullptr);

    // Replaces the entries; the edit text stays and no entry is selected.
    void setNames(NameList names);
    // An entry's bytes as loaded from the file.
    QByteArrayView nameBytes(int row) const;
    // The selected entry's bytes; empty when none is selected.
    QByteArrayView selectedNameBytes() const;
    // Selects the first entry of that name, as loaded, from code: false when no entry has it.
    bool selectName(QByteArrayView name);
    // No entry selected and an empty edit text.
    void clearSelection();

    int pageStep() const { return maxVisibleItems() - 1; }

Q_SIGNALS:
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool typeAhead(const QString &typed);
    void moveTo(int row);
    void selectSilently(int row);
    void textEditedByUser();

    NameListModel *m_names;
};
