#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb in a folder of sample lists and takes a screenshot once its
# window is painted.
#   smoke_xvfb.sh VELMORA SCREENSHOT LISTS_FOLDER OUTPUT.png
# Exits 77 (skipped) where Xvfb is not installed; in CI (CI=true), where ./dev installs it, that fails.
set -euo pipefail
velmora=$1 screenshot=$2 lists=$3 output=$4
if ! command -v xvfb-run >/dev/null; then
    [ "${CI:-}" != true ] || { echo "FAIL: xvfb-run is missing: ./dev installs it with xvfb"; exit 1; }
    echo "SKIP: xvfb-run is not installed"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$lists"/*.txt "$work"/
cd "$work"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 800x640x24" bash -c '
    "$0" & program=$!
    "$1" "$2" $program; shot=$?
    # Still running, Velmora ends by the signal (128 + 15); any other status is its own.
    kill $program 2>/dev/null || true
    wait $program && status=0 || status=$?
    [ $status -eq 143 ] || { echo "Velmora ended on its own (status $status)"; exit 1; }
    exit $shot' "$velmora" "$screenshot" "$output"
test -s "$output"
echo "screenshot: $output"
