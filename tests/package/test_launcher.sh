#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu launcher: it starts Velmora in the user's data folder, seeds that folder with the
# sample lists only while it holds none of the six files, and never replaces a user's file.
#   test_launcher.sh LAUNCHER SAMPLES_FOLDER
set -euo pipefail
launcher=$1 samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A stand-in for the program that notes where it was started.
cat > "$work/program" <<'STUB'
#!/bin/sh
pwd > "$STARTED_IN"
STUB
chmod +x "$work/program"
export VELMORA_PROGRAM=$work/program VELMORA_SAMPLES=$samples STARTED_IN=$work/started-in
export XDG_DATA_HOME=$work/data HOME=$work/home

"$launcher"
lists=$work/data/velmora
[ "$(cat "$work/started-in")" = "$lists" ] || fail "not started in $lists"
for list in Authors Poets Playwrights Musicians Painters Photographers; do
    cmp -s "$samples/$list.txt" "$lists/$list.txt" || fail "$list.txt was not seeded"
done

# The user's lists stay the user's: an edited file is kept, a deleted one is not brought back.
echo "Mine;1;2;" > "$lists/Poets.txt"
rm "$lists/Painters.txt"
"$launcher"
[ "$(cat "$lists/Poets.txt")" = "Mine;1;2;" ] || fail "a user's file was replaced"
[ ! -e "$lists/Painters.txt" ] || fail "a deleted list was seeded again"

# Without XDG_DATA_HOME the folder is under ~/.local/share.
unset XDG_DATA_HOME
"$launcher"
[ "$(cat "$work/started-in")" = "$work/home/.local/share/velmora" ] || fail "not started in ~/.local/share/velmora"
echo "launcher ok"
