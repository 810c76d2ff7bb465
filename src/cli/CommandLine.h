// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QStringList>

class Console;

// Runs velmora-cli with its arguments (the program's name first) and returns the exit status.
// Every failure, whatever its kind, becomes a message and status 1 (2 for usage errors); the
// current folder is the caller's again afterwards.
int runCommandLine(const QStringList &arguments, Console &console);
