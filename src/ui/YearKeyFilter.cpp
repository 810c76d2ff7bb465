// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearKeyFilter.h"

#include <QtGui/QKeyEvent>

bool IsYearKey(QChar key)
{
    constexpr char16_t Backspace = 8;
    return key == QChar(Backspace) || (key >= u'0' && key <= u'9');
}

bool YearKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const QString text = key->text();
    // Esc types nothing into the box either; it goes on to the window, where a dialog closes.
    if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete
        || key->key() == Qt::Key_Escape)
        return false;
    return !IsYearKey(text.at(0));
}
