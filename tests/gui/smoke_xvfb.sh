#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb in a folder of sample lists and takes a screenshot.
#   smoke_xvfb.sh VELMORA SCREENSHOT LISTS_FOLDER OUTPUT.png
# Exits 77 (skipped) where Xvfb is not installed.
set -euo pipefail
velmora=$1 screenshot=$2 lists=$3 output=$4
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$lists"/*.txt "$work"/
cd "$work"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 800x640x24" bash -c '
    "$0" & program=$!
    sleep 3
    kill -0 $program || { echo "Velmora ended on its own"; exit 1; }
    "$1" "$2"; shot=$?
    kill $program
    exit $shot' "$velmora" "$screenshot" "$output"
test -s "$output"
echo "screenshot: $output"
