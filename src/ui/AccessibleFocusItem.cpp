// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFocusItem.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <utility>

namespace {

// The current thing of a widget as a screen reader sees it: its text as the name, never changed.
class FocusItemInterface final : public QAccessibleInterface
{
public:
    FocusItemInterface(QWidget *owner, QString text, QAccessible::Role role, const QRect &area)
        : m_owner(owner)
        , m_text(std::move(text))
        , m_role(role)
        , m_area(area)
    {
    }

    bool isValid() const override { return !m_owner.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return m_role; }
    // Only the newest item of a widget is its child and can have the focus.
    void retire() { m_retired = true; }

    QRect rect() const override
    {
        if (!m_owner)
            return {};
        const QRect area = m_area.isEmpty() ? m_owner->rect() : m_area;
        return {m_owner->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.selected = true;
        state.focused = !m_retired && m_owner && m_owner->hasFocus();
        state.invisible = !m_owner || !m_owner->isVisible();
        return state;
    }

private:
    QPointer<QWidget> m_owner;
    QString m_text;
    QAccessible::Role m_role;
    QRect m_area;
    bool m_retired = false;
};

void deleteItem(QAccessible::Id id)
{
    if (id && QAccessible::accessibleInterface(id))
        QAccessible::deleteAccessibleInterface(id);
}

AccessibleFocusItem::Recorder &recorder()
{
    static AccessibleFocusItem::Recorder recorder;
    return recorder;
}

} // namespace

AccessibleFocusItem::AccessibleFocusItem(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    setObjectName(QStringLiteral("qt_velmora_focus_item"));
}

AccessibleFocusItem::~AccessibleFocusItem()
{
    clear();
}

AccessibleFocusItem *AccessibleFocusItem::of(QWidget *widget)
{
    auto *item = widget->findChild<AccessibleFocusItem *>(QString(), Qt::FindDirectChildrenOnly);
    return item ? item : new AccessibleFocusItem(widget);
}

QAccessibleInterface *AccessibleFocusItem::current() const
{
    return m_current ? QAccessible::accessibleInterface(m_current) : nullptr;
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): Qt's cache owns what it registers; the
// next show(), clear() and the destructor delete it from there.
void AccessibleFocusItem::show(const QString &text, QAccessible::Role role, const QRect &area)
{
    // The new object first: an identifier set free now would be handed out again at once, and the
    // screen reader would take the new object for the old one. The one it is leaving stays until
    // the next change, as the screen reader reads it after the event: gone, it would make the
    // screen reader present the whole window again.
    if (auto *leaving = static_cast<FocusItemInterface *>(current()))
        leaving->retire();
    const QAccessible::Id gone = m_previous;
    m_previous = m_current;
    auto *item = new FocusItemInterface(m_widget, text, role, area);
    m_current = QAccessible::registerAccessibleInterface(item);
    deleteItem(gone);
    if (m_widget->hasFocus()) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        if (recorder())
            recorder()(item);
    }
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void AccessibleFocusItem::clear()
{
    deleteItem(std::exchange(m_previous, 0));
    deleteItem(std::exchange(m_current, 0));
}

void AccessibleFocusItem::setRecorder(Recorder recorder)
{
    ::recorder() = std::move(recorder);
}
