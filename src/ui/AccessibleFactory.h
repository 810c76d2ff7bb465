// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes screen readers see the program's windows and controls as what they are where Qt 6.4's own
// accessible interfaces mislead them: the main and timeline windows as windows, the timeline as a
// chart that speaks as the keyboard moves through it, drop-down lists with their value, links as
// links. Installed once, as the application starts; before any window is made.
void installAccessibleFactory();

class QWidget;

// Presents a window made of a plain widget (not a dialog) as a window. The timeline's is known by
// its class; the main window, which the factory cannot name without depending on all of it,
// marks itself.
void presentAsWindow(QWidget *window);
