// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

#include <optional>

// The folder whose six lists a command works on: --dir when given, else the menu program's.

// $VELMORA_DIR when set, else $XDG_DATA_HOME/velmora, that is ~/.local/share/velmora.
QString defaultListFolder();
// Which of those rules chose the folder, for --help.
QString defaultFolderRule();

// Makes the folder current. The folder, --dir's or the default one, is created for a command that
// writes; a command that reads fails without it, with the reason.
void enterListFolder(const std::optional<QString> &dir, bool writes);
