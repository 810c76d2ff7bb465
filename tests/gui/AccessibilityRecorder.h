// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window suites about screen readers share: the accessibility events the program sends,
// recorded as a screen reader's bridge would receive them, and steps run once a popup is open.

#include "AccessibleEvents.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>

// Records the accessibility events the program sends itself while it lives. (Offscreen no screen
// reader switches Qt's accessibility on, and Qt passes on no event at all.)
class AccessibilityRecorder final
{
public:
    struct Event
    {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
        QPointer<QObject> object;
        int child;
    };

    AccessibilityRecorder()
    {
        setAccessibleEventRecorder([this](QAccessibleEvent *event) { record(event); });
    }
    ~AccessibilityRecorder() { setAccessibleEventRecorder({}); }
    AccessibilityRecorder(const AccessibilityRecorder &) = delete;
    AccessibilityRecorder &operator=(const AccessibilityRecorder &) = delete;

    // The texts of the notifications shown: what the screen reader speaks unasked.
    QStringList announcements() const
    {
        QStringList texts;
        for (const Event &event : events) {
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
                texts.append(event.name);
        }
        return texts;
    }

    QList<Event> events;

private:
    void record(QAccessibleEvent *event)
    {
        // The object the event is about, as the bridge resolves it: the line, not the list.
        QAccessibleInterface *iface = event->accessibleInterface();
        events.append({event->type(), iface ? iface->role() : QAccessible::NoRole,
                       iface ? iface->text(QAccessible::Name) : QString(), event->object(), event->child()});
    }
};

// Runs a step on the next context menu once it is open, then closes it; stops looking when it
// goes out of scope, so a menu that never opens leaves nothing behind.
class WhenMenuOpens final
{
public:
    explicit WhenMenuOpens(std::function<void(QMenu *)> step)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, step] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // Closed before the platform has activated it, the popup's late activation would
            // leave the program with no focused widget at all.
            if (!menu || !menu->isVisible() || QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            m_poll.stop();
            ++opened;
            step(menu);
            menu->close();
        });
        m_poll.start(10);
    }

    int opened = 0;

private:
    QTimer m_poll;
};
