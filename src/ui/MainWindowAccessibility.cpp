// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowAccessibility.h"

#include "Announcer.h"
#include "ArtistSelector.h"

#include <QtGui/QAccessibleObject>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {

class SelectorInterface final : public QAccessibleWidget
{
public:
    explicit SelectorInterface(ArtistSelector *selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox)
    { }

    ArtistSelector *selector() const { return static_cast<ArtistSelector *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return selector()->lineEdit()->text();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        QWidget *const children[] = {selector()->view(), selector()->lineEdit()};
        return index == 0 || index == 1 ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == selector()->view())
            return 0;
        return child->object() == selector()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QLineEdit *edit = selector()->lineEdit();
        return QRect(edit->mapToGlobal(QPoint()), edit->size()).contains(x, y) ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (selector()->view()->isVisible())
            selector()->hidePopup();
        else
            selector()->showPopup();
    }
};

class AnnouncerInterface final : public QAccessibleWidget
{
public:
    explicit AnnouncerInterface(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<Announcer *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// The open menus after the windows, as a desktop lists a popup among the program's windows.
class ApplicationInterface final : public QAccessibleApplication
{
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu *> menus = openMenus();
        return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - windows]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child)
            return window;
        const qsizetype menu = openMenus().indexOf(qobject_cast<QMenu *>(child->object()));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + int(menu);
    }

private:
    static QList<QMenu *> openMenus()
    {
        QList<QMenu *> menus;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<QMenu *>(window); menu && menu->isVisible())
                menus.append(menu);
        }
        return menus;
    }
};

QAccessibleInterface *mainWindowAccessible(const QString &className, QObject *object)
{
    // Asked once per class from the object's own up to QObject: answered at its own class only.
    if (!object || className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    if (object == qApp)
        return new ApplicationInterface;
    if (auto *selector = qobject_cast<ArtistSelector *>(object))
        return new SelectorInterface(selector);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncerInterface(announcer);
    return nullptr;
}

} // namespace

void installMainWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
