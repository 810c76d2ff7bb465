// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Invocation;

// How velmora-cli chart runs. The graphics libraries take longer to load than a query over a
// hundred thousand lines, so velmora-cli does not link them: its chart command hands the command
// line to the chart program (launchChartProgram), whose entry has the command draw instead
// (setChartRunner(drawChart), ChartDrawing.h).
using ChartRunner = int (*)(Invocation &invocation);
void setChartRunner(ChartRunner runner);

// Replaces this process with the chart program, given the same command line, in the folder the
// command was started in; returns only by raising the failure to start it.
int launchChartProgram(Invocation &invocation);
