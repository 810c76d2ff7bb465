// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers are told about the main window's own controls, where Qt 6.4's interfaces
// tell them wrong or nothing: a selector is named by its category and holds the chosen artist as
// its value (Qt names an editable combo box by its text on Linux); an announcement is a
// notification; an open context menu is one of the application's windows (Qt's menu names the
// application as its parent, while the application lists no popup, so no menu was in the tree).
// Installed once, by the main window before it makes its controls; later calls do nothing.
void installMainWindowAccessibility();
