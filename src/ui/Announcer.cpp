// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "AccessibleEvents.h"
#include "MainWindowAccessibility.h"

#include <QtGui/QAccessible>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    installMainWindowAccessibility();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::announce(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    if (m_pending.isEmpty() && !m_waitForWindow)
        QMetaObject::invokeMethod(this, &Announcer::speak, Qt::QueuedConnection);
    m_pending.append(sentence);
}

void Announcer::speak()
{
    // Between windows (a dialog just closed) the screen reader is about to speak the window that
    // gets the keyboard and its focus: the announcement waits for them.
    const QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible()) {
        m_waitForWindow = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (!window)
                return;
            disconnect(std::exchange(m_waitForWindow, {}));
            QMetaObject::invokeMethod(this, &Announcer::speakAfterFocus, Qt::QueuedConnection);
        });
        return;
    }
    if (m_pending.isEmpty())
        return;
    m_text = m_pending.join(QStringLiteral(". "));
    m_pending.clear();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    sendAccessibleEvent(&shown);
}

void Announcer::speakAfterFocus()
{
    // The focus moves as the window is activated, and a result list tells its current line in
    // an event of its own; this comes after both.
    QMetaObject::invokeMethod(this, &Announcer::speak, Qt::QueuedConnection);
}
