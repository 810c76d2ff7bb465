// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "AccessibleEvents.h"

#include <QtGui/QAccessible>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

Announcer::Announcer(QWidget *window)
    : QWidget(window)
    , m_nextTurn(new QTimer(this))
    , m_turnAfterFocus(new QTimer(this))
{
    for (QTimer *turn : {m_nextTurn, m_turnAfterFocus}) {
        turn->setSingleShot(true);
        turn->setInterval(0);
    }
    connect(m_nextTurn, &QTimer::timeout, this, &Announcer::speak);
    connect(m_turnAfterFocus, &QTimer::timeout, this, &Announcer::speakAfterFocus);
    // The focus moved meanwhile: what the new focus tells a turn later (a result list's current
    // line) goes first.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_nextTurn->isActive())
            m_nextTurn->start();
    });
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
        m_nextTurn->start();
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
            m_turnAfterFocus->start();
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
    // The focus moves as the window is activated, and a result list tells its current line a
    // turn later; this comes after both.
    m_nextTurn->start();
}
