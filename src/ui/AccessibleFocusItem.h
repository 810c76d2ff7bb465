// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QAccessible>

#include <functional>

class QWidget;

// What a widget tells a screen reader when the thing it shows as current changes while the
// keyboard focus stays on it: the selected bar of the timeline, the entry of a closed drop-down
// list. Qt 6.4 sends a changed name or description to AT-SPI without the new text, so the screen
// reader says nothing; a focus event on an object it has not seen is always spoken. Each change
// therefore makes a new child object of the widget, which the widget's accessible interface
// reports as its child 0.
class AccessibleFocusItem final : public QObject
{
    Q_OBJECT

public:
    // The widget's helper, made on first use as the widget's child.
    static AccessibleFocusItem *of(QWidget *widget);
    ~AccessibleFocusItem() override;

    // The current child object, or null.
    QAccessibleInterface *current() const;
    // Replaces the current child by one that says text, over area (in the widget's coordinates;
    // empty: the whole widget), and moves the screen reader's focus to it while the widget has the
    // keyboard focus.
    void show(const QString &text, QAccessible::Role role, const QRect &area = {});
    void clear();

    // Tests have no screen reader: while set, each focus move is handed to the recorder too.
    using Recorder = std::function<void(QAccessibleInterface *focused)>;
    static void setRecorder(Recorder recorder);

private:
    explicit AccessibleFocusItem(QWidget *widget);

    QWidget *m_widget;
    QAccessible::Id m_current = 0;
    QAccessible::Id m_previous = 0;
};
