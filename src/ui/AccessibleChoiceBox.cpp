// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControls.h"
#include "AccessibleFocusItem.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QComboBox>

namespace {

// Qt names such a box by its entry on Linux, and leaves its value to a selection interface that
// Qt 6.4 does not offer over AT-SPI: the screen reader says "Type combo box" and nothing more, and
// stays silent while the arrow keys change the entry. Here the label names it, the entry is its
// text, and each entry the keys reach is a new object that takes the screen reader's focus.
class ChoiceBoxInterface final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ChoiceBoxInterface(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        QObject::connect(box, &QComboBox::currentIndexChanged, AccessibleFocusItem::of(box), [box] {
            // With the list open, the list itself moves the screen reader's focus.
            if (box->hasFocus() && !box->view()->isVisible())
                AccessibleFocusItem::of(box)->show(box->currentText(), QAccessible::ListItem);
        });
    }

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    QAccessibleInterface *item() const { return AccessibleFocusItem::of(box())->current(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.hasPopup = true;
        state.expanded = box()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return item() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? item() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override { return child && child == item() ? 0 : -1; }
    QAccessibleInterface *focusChild() const override
    {
        return box()->hasFocus() && item() ? item() : QAccessibleWidget::focusChild();
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction())
            box()->showPopup();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The entry as read-only text, for a screen reader that reads a drop-down list's value there.
    QString text(int start, int end) const override { return box()->currentText().mid(start, end - start); }
    int characterCount() const override { return int(box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

} // namespace

QAccessibleInterface *accessibleChoiceBox(QComboBox *box)
{
    return new ChoiceBoxInterface(box);
}
