// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cli chart: its synopsis and options. How it runs is in ChartRun.h.
#include "ChartRun.h"
#include "Command.h"

namespace {

constexpr CommandOption ChartCommandOptions[] = {
    {"output", "FILE", "Write the picture to FILE: .png, .svg or .pdf."},
    {"o", "FILE", "The same as --output."},
    {"width", "PIXELS", "The picture's width (default 1200)."},
};

} // namespace

extern const Command ChartCommand{
    "chart",
    "year|artist Y|CATEGORY [NAME]",
    "The answer of a year or artist query drawn as a timeline into a picture, its format from the file's "
    "extension: velmora-cli chart year 1750 -o 1750.svg, velmora-cli chart artist musician \"Johann Sebastian "
    "Bach\" -o bach.png --width 1600. Needs no display.",
    ChartCommandOptions,
    false,
    runChart,
    1};
