// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

// Tells a screen reader something that happened away from the focus (a new answer, an undo),
// in one short sentence. Qt 6.4 has no announcement of its own; Orca speaks an object of the
// notification role as soon as it reports itself shown, so that is what this is: an invisible
// child of the window that reports itself shown once per announcement. Texts given in the same
// turn of the event loop are spoken together, once, after the focus has moved: the screen reader
// cuts short what it is saying for each new focus.
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &sentence);
    // What was announced last, as the screen reader reads it.
    QString text() const { return m_text; }

private:
    void speak();
    void speakAfterFocus();

    QStringList m_pending;
    QString m_text;
    QMetaObject::Connection m_waitForWindow;
    // Turns of the event loop, as timers: the static analyser cannot follow Qt's queued calls.
    QTimer *m_nextTurn;
    QTimer *m_turnAfterFocus;
};
