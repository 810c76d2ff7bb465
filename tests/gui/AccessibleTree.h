// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's accessible tree as a screen reader walks it, and the screen reader's focus moves.

#include "AccessibleFocusItem.h"

#include <QtCore/QStringList>
#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

inline QString describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    return QStringLiteral("%1 %2").arg(object ? object->objectName() : QStringLiteral("(item)"),
                                       QString::fromLatin1(object ? object->metaObject()->className() : ""));
}

// What a screen reader cannot use in the tree below node: a focusable control without a name, a
// drop-down list named by its value instead of its label. A drop-down list's own edit field and
// list are parts of it, read under its name.
inline void collectProblems(QAccessibleInterface *node, QStringList &problems, int depth = 0)
{
    const QAccessible::State state = node->state();
    const QString name = node->text(QAccessible::Name).trimmed();
    if (state.focusable && name.isEmpty())
        problems.append(describe(node) + QStringLiteral(": focusable, without a name"));
    const QString value = node->text(QAccessible::Value);
    if (node->role() == QAccessible::ComboBox && !value.isEmpty() && name == value)
        problems.append(describe(node) + QStringLiteral(": named by its value \"%1\"").arg(value));
    if (node->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < node->childCount() && depth < 32; ++i) {
        if (QAccessibleInterface *child = node->child(i))
            collectProblems(child, problems, depth + 1);
    }
}

inline QStringList treeProblems(QWidget *window)
{
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    if (!top)
        return {QStringLiteral("no accessible interface")};
    QStringList problems;
    if (top->role() != QAccessible::Window && top->role() != QAccessible::Dialog)
        problems.append(QStringLiteral("the window's role is %1").arg(int(top->role())));
    if (top->text(QAccessible::Name).trimmed().isEmpty())
        problems.append(QStringLiteral("the window has no name"));
    collectProblems(top, problems);
    return problems;
}

// The screen reader's focus moves the tests see, as the names of the objects it went to.
class FocusMoves final
{
public:
    FocusMoves()
    {
        AccessibleFocusItem::setRecorder([this](QAccessibleInterface *focused) {
            names.append(focused->text(QAccessible::Name));
            ids.append(QAccessible::uniqueId(focused));
        });
    }
    ~FocusMoves() { AccessibleFocusItem::setRecorder({}); }
    FocusMoves(const FocusMoves &) = delete;
    FocusMoves &operator=(const FocusMoves &) = delete;

    QStringList names;
    QList<QAccessible::Id> ids;
};
