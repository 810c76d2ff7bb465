// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Invocation;

// velmora-cli chart in the chart program: the answer of the query drawn into the picture file.
// Needs a QGuiApplication.
int drawChart(Invocation &invocation);
