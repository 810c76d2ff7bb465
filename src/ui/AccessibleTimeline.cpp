// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControls.h"
#include "AccessibleFocusItem.h"
#include "TimelineView.h"

#include <QtWidgets/QAccessibleWidget>

namespace {

void speakCurrent(TimelineView *view)
{
    AccessibleFocusItem *item = AccessibleFocusItem::of(view);
    const QString text = view->spokenText();
    if (text.isEmpty())
        item->clear();
    else if (!item->current() || item->current()->text(QAccessible::Name) != text)
        item->show(text, QAccessible::ListItem, view->spokenArea());
}

// A chart, not the filler that a screen reader takes for layout. Its description is the selected
// bar's hint (Qt 6.4 sends a changed description without its text, so that alone stays silent);
// what the keys reach is its child, a new one at each move.
class TimelineInterface final : public QAccessibleWidget
{
public:
    explicit TimelineInterface(TimelineView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    {
        QObject::connect(view, &TimelineView::spokenChanged, AccessibleFocusItem::of(view),
                         [view] { speakCurrent(view); });
    }

    TimelineView *view() const { return static_cast<TimelineView *>(widget()); }
    QAccessibleInterface *item() const { return AccessibleFocusItem::of(view())->current(); }

    int childCount() const override { return item() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? item() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override { return child && child == item() ? 0 : -1; }
    QAccessibleInterface *focusChild() const override
    {
        return view()->hasFocus() && item() ? item() : QAccessibleWidget::focusChild();
    }
};

} // namespace

QAccessibleInterface *accessibleTimeline(TimelineView *view)
{
    return new TimelineInterface(view);
}
