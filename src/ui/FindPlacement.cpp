// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindPlacement.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <array>

namespace {

constexpr int Gap = 8;

} // namespace

QRect besideWindow(const QRect &window, QSize dialog, const QRect &screen)
{
    const int w = dialog.width();
    const int h = dialog.height();
    const int top = qBound(screen.top(), window.top(), qMax(screen.top(), screen.bottom() + 1 - h));
    const int left = qBound(screen.left(), window.left(), qMax(screen.left(), screen.right() + 1 - w));
    const std::array<QRect, 4> choices = {
        QRect(window.right() + 1 + Gap, top, w, h),
        QRect(window.left() - Gap - w, top, w, h),
        QRect(left, window.bottom() + 1 + Gap, w, h),
        QRect(left, window.top() - Gap - h, w, h),
    };
    for (const QRect &choice : choices) {
        if (screen.contains(choice))
            return choice;
    }
    return {qMax(screen.left(), screen.right() + 1 - w), top, w, h};
}

void placeBeside(QWidget *dialog, const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // The dialog has no frame before it is first shown: it gets one as wide as the window's.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect outer = besideWindow(window->frameGeometry(), dialog->size() + frame, screen->availableGeometry());
    dialog->move(outer.topLeft());
}
