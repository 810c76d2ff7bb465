// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cli: the artist lists and the contemporaries query from a terminal or a script.
#include "CommandLineMain.h"

int main(int argc, char *argv[])
{
    return commandLineMain<QCoreApplication>(argc, argv);
}
