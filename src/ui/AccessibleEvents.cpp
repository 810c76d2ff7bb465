// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QtGui/QAccessible>

namespace {

AccessibleEventRecorder &recorder()
{
    static AccessibleEventRecorder recorder;
    return recorder;
}

} // namespace

void sendAccessibleEvent(QAccessibleEvent *event)
{
    if (recorder())
        recorder()(event);
    QAccessible::updateAccessibility(event);
}

void setAccessibleEventRecorder(AccessibleEventRecorder recorder)
{
    ::recorder() = std::move(recorder);
}
