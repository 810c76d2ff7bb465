#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy over every file of src/ as the build compiles it (the build folder's
# compile_commands.json), with the checks in .clang-tidy, its headers under src/ included. Any
# finding fails; each is listed once at the end.
#   clang-tidy.sh BUILD_FOLDER
# Exits 77 (skipped) where clang-tidy is not installed.
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$(dirname "$0")/..")
command -v clang-tidy >/dev/null || { echo "SKIP: clang-tidy is not installed"; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "FAIL: no $build/compile_commands.json"; exit 1; }

# CMake writes one "file" line per entry; a file built twice (main.cpp) is checked once.
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" \
                     | grep "^$source/src/.*\.cpp$" | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: compile_commands.json names no file under $source/src"; exit 1; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export build source logs
tidy() {
    clang-tidy --quiet -p "$build" --header-filter="^$source/src/" --warnings-as-errors='*' "$2" \
        >"$logs/$1.log" 2>&1 || echo "$2" >"$logs/$1.failed"
}
export -f tidy
started=$SECONDS
# One file a process, as many at once as there are processors.
for i in "${!files[@]}"; do printf '%s %s\n' "$i" "${files[$i]}"; done | xargs -P "$(nproc)" -L 1 bash -c 'tidy "$@"' _
seconds=$((SECONDS - started))

if ! compgen -G "$logs/*.failed" >/dev/null; then
    echo "clang-tidy: ${#files[@]} files, no finding ($seconds s)"
    exit 0
fi
# A header's finding shows in every file that includes it: the first line of each, once.
echo "clang-tidy: findings in $(cat "$logs"/*.failed | wc -l) of ${#files[@]} files ($seconds s):"
grep -h -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning): ' "$logs"/*.log | sed "s|^$source/||" | sort -u
echo "(the first file's full report:)"
cat "$logs/$(basename "$(ls "$logs"/*.failed | head -1)" .failed).log"
exit 1
