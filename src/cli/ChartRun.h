// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Invocation;

// Runs velmora-cli chart. The graphics libraries take longer to load than a query over a hundred
// thousand lines, so velmora-cli does not link them: its runChart() hands the command line to the
// chart program, whose runChart() draws.
int runChart(Invocation &invocation);
