// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistSelector.h"

#include "NameListModel.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

ArtistSelector::ArtistSelector(QWidget *parent)
    : QComboBox(parent)
    , m_names(new NameListModel(this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // Lists of 100,000 names: nothing may measure every entry.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto *list = new QListView(this);
    list->setUniformItemSizes(true);
    setView(list);
    setModel(m_names);
    setCurrentIndex(-1);

    connect(lineEdit(), &QLineEdit::textEdited, this, &ArtistSelector::textEditedByUser);
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT userChanged(); });
}

void ArtistSelector::setNames(NameList names)
{
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    m_names->setNames(std::move(names));
    setCurrentIndex(-1);
    setEditText(text);
}

QByteArrayView ArtistSelector::nameBytes(int row) const
{
    return m_names->nameBytes(row);
}

QByteArrayView ArtistSelector::selectedNameBytes() const
{
    return currentIndex() < 0 ? QByteArrayView() : nameBytes(currentIndex());
}

bool ArtistSelector::selectName(QByteArrayView name)
{
    for (int row = 0; row < count(); ++row) {
        if (nameBytes(row) == name) {
            selectSilently(row);
            return true;
        }
    }
    return false;
}

void ArtistSelector::clearSelection()
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(QString());
}

void ArtistSelector::selectSilently(int row)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(row);
}

void ArtistSelector::textEditedByUser()
{
    // The combo box would empty the edit when nothing is selected; the user's text stays.
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    selectSilently(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
    Q_EMIT userChanged();
}

bool ArtistSelector::typeAhead(const QString &typed)
{
    QLineEdit *edit = lineEdit();
    const int keep = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QString prefix = edit->text().left(keep) + typed;
    const int row = m_names->findPrefix(prefix);
    if (row < 0)
        return false; // the edit inserts the character, and textEdited reports the change

    const int before = currentIndex();
    const QString entry = m_names->nameText(row);
    selectSilently(row);
    edit->setText(prefix + entry.mid(prefix.size()));
    edit->setSelection(int(prefix.size()), int(edit->text().size() - prefix.size()));
    if (row != before)
        Q_EMIT userChanged();
    return true;
}

void ArtistSelector::moveTo(int row)
{
    row = qBound(0, row, count() - 1);
    if (count() == 0 || row == currentIndex())
        return;
    selectSilently(row);
    lineEdit()->selectAll();
    Q_EMIT userChanged();
}

void ArtistSelector::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const QString text = event->text();
    if (plain && !text.isEmpty() && text.at(0).isPrint() && typeAhead(text))
        return;
    const int row = currentIndex();
    switch (plain ? event->key() : 0) {
    case Qt::Key_Up:
        moveTo(row - 1);
        return;
    case Qt::Key_Down:
        moveTo(row + 1);
        return;
    case Qt::Key_PageUp:
        moveTo(row - pageStep());
        return;
    case Qt::Key_PageDown:
        moveTo(row < 0 ? pageStep() - 1 : row + pageStep());
        return;
    case Qt::Key_Home:
        moveTo(0);
        return;
    case Qt::Key_End:
        moveTo(count() - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return; // the combo box would look the text up by itself

    default:
        QComboBox::keyPressEvent(event);
    }
}

void ArtistSelector::wheelEvent(QWheelEvent *event)
{
    // Only a selector that has the focus turns with the wheel; otherwise the page scrolls.
    if (!hasFocus() || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    moveTo(currentIndex() + (event->angleDelta().y() > 0 ? -1 : 1));
    event->accept();
}
