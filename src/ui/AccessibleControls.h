// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible interfaces that the program's factory hands out in place of Qt's own.

class QAccessibleInterface;
class QComboBox;
class TimelineView;

// A drop-down list that cannot be typed into: named by its label, its entry as its value and text,
// and each entry the arrow keys reach spoken as the screen reader's focus.
QAccessibleInterface *accessibleChoiceBox(QComboBox *box);
// The timeline: a chart whose selected bar, or cursor, is spoken whenever the keyboard moves it.
QAccessibleInterface *accessibleTimeline(TimelineView *view);
