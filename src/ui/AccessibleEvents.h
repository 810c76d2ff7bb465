// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleEvent;

// Every accessibility event the program sends itself goes through here: to Qt, which hands it on
// only while a screen reader listens, and, while one is set, to a recorder. Tests have no screen
// reader (and Qt sends nothing without one), so they record what a screen reader would get.
void sendAccessibleEvent(QAccessibleEvent *event);

using AccessibleEventRecorder = std::function<void(QAccessibleEvent *event)>;
void setAccessibleEventRecorder(AccessibleEventRecorder recorder);
