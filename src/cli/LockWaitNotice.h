// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Console;

// How the command line waits while another program writes a list: as long as it takes, with a
// blocking lock (first come, first served), saying once after a second which file it waits for;
// or, with --no-wait, not at all.
void installLockWait(Console &console, bool wait);
