#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu launcher: it starts Velmora in the user's data folder, seeds that folder with the
# sample lists only while it holds none of the six files, and never replaces a user's file.
# Whatever it cannot do, it still starts Velmora and tells it what failed.
#   test_launcher.sh LAUNCHER SAMPLES_FOLDER
set -euo pipefail
launcher=$1 samples=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
all_lists="Authors Poets Playwrights Musicians Painters Photographers"

# A stand-in for the program that notes where it was started, with what, and what it was told.
cat > "$work/program" <<'STUB'
#!/bin/sh
pwd > "$STARTED_IN"
printf '%s\n' "$@" > "$ARGUMENTS"
{
    echo "problem=${VELMORA_LAUNCH_PROBLEM-}"
    echo "folder=${VELMORA_LAUNCH_FOLDER-}"
    echo "reason=${VELMORA_LAUNCH_REASON-}"
} > "$HANDED_OVER"
STUB
chmod +x "$work/program"
export VELMORA_PROGRAM=$work/program VELMORA_SAMPLES=$samples STARTED_IN=$work/started-in
export ARGUMENTS=$work/arguments HANDED_OVER=$work/handed-over
export XDG_DATA_HOME=$work/data HOME=$work/home
unset VELMORA_DIR VELMORA_LAUNCH_PROBLEM VELMORA_LAUNCH_FOLDER VELMORA_LAUNCH_REASON

# Runs the launcher; Velmora must have been started whatever happened.
launch() {
    rm -f "$STARTED_IN" "$HANDED_OVER" "$ARGUMENTS"
    "$@" || fail "the launcher failed with status $? before starting Velmora"
    [ -f "$STARTED_IN" ] || fail "Velmora was not started"
}
started_in() { cat "$STARTED_IN"; }
handed() { sed -n "s/^$1=//p" "$HANDED_OVER"; }
no_problem() { [ -z "$(handed problem)" ] || fail "$1: a problem was reported: $(cat "$HANDED_OVER")"; }

launch "$launcher" --first "two words"
lists=$work/data/velmora
[ "$(started_in)" = "$lists" ] || fail "not started in $lists"
[ "$(cat "$ARGUMENTS")" = "$(printf '%s\n' --first "two words")" ] || fail "the arguments were not passed on"
no_problem "seeding"
for list in $all_lists; do
    cmp -s "$samples/$list.txt" "$lists/$list.txt" || fail "$list.txt was not seeded"
done
[ "$(find "$lists" -mindepth 1 | wc -l)" = 6 ] || fail "the seeding left more than the lists: $(ls -A "$lists")"

# The user's lists stay the user's: an edited file is kept, a deleted one is not brought back.
echo "Mine;1;2;" > "$lists/Poets.txt"
rm "$lists/Painters.txt"
launch "$launcher"
[ "$(cat "$lists/Poets.txt")" = "Mine;1;2;" ] || fail "a user's file was replaced"
[ ! -e "$lists/Painters.txt" ] || fail "a deleted list was seeded again"

# A list that is a link to nothing is still the user's list: nothing is seeded beside it, and
# nothing is written through it.
export XDG_DATA_HOME=$work/linked
mkdir -p "$XDG_DATA_HOME/velmora"
ln -s "$work/nowhere/Poets.txt" "$XDG_DATA_HOME/velmora/Poets.txt"
launch "$launcher"
[ "$(started_in)" = "$XDG_DATA_HOME/velmora" ] || fail "dangling list link: not started in its folder"
no_problem "dangling list link"
[ "$(ls -A "$XDG_DATA_HOME/velmora")" = Poets.txt ] || fail "dangling list link: seeded beside it"
[ ! -e "$work/nowhere" ] || fail "dangling list link: written through"

# Seeding that fails half-way takes back what it added, starts Velmora in the folder and says why.
export XDG_DATA_HOME=$work/half VELMORA_SAMPLES=$work/some-samples
mkdir -p "$XDG_DATA_HOME/velmora" "$VELMORA_SAMPLES"
cp "$samples/Authors.txt" "$samples/Poets.txt" "$samples/Playwrights.txt" "$VELMORA_SAMPLES"
launch "$launcher"
[ "$(started_in)" = "$XDG_DATA_HOME/velmora" ] || fail "failed seeding: not started in the data folder"
[ "$(handed problem)" = seed ] || fail "failed seeding: not reported"
[ "$(handed folder)" = "$XDG_DATA_HOME/velmora" ] || fail "failed seeding: wrong folder told"
[ -n "$(handed reason)" ] || fail "failed seeding: no reason told"
[ -z "$(ls -A "$XDG_DATA_HOME/velmora")" ] || fail "failed seeding: half seeded: $(ls -A "$XDG_DATA_HOME/velmora")"
export VELMORA_SAMPLES=$samples

# A data home that cannot be written: Velmora starts in the sample folder, where all six lists
# exist, and is told why. Root writes into a read-only folder, so it gets a read-only mount.
export XDG_DATA_HOME=$work/read-only
mkdir -p "$XDG_DATA_HOME"
chmod a-w "$XDG_DATA_HOME"
if [ -w "$XDG_DATA_HOME" ]; then
    # shellcheck disable=SC2016
    read_only=(unshare -m sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$XDG_DATA_HOME")
else
    read_only=()
fi
if [ -w "$XDG_DATA_HOME" ] && ! unshare -m true 2>/dev/null; then
    echo "skipped: a read-only data home (root without mount namespaces)"
else
    launch "${read_only[@]}" "$launcher"
    [ "$(started_in)" = "$samples" ] || fail "read-only data home: started in $(started_in)"
    [ "$(handed problem)" = create ] || fail "read-only data home: not reported"
    [ "$(handed folder)" = "$XDG_DATA_HOME/velmora" ] || fail "read-only data home: wrong folder told"
    [ -n "$(handed reason)" ] || fail "read-only data home: no reason told"
fi
chmod u+w "$XDG_DATA_HOME"

# The data folder's name taken by a file, or by a link to nothing: neither is replaced or
# followed, Velmora starts in the sample folder and is told why.
export XDG_DATA_HOME=$work/taken
mkdir -p "$XDG_DATA_HOME"
echo "not a folder" > "$XDG_DATA_HOME/velmora"
launch "$launcher"
[ "$(started_in)" = "$samples" ] || fail "velmora a file: started in $(started_in)"
[ "$(handed problem)" = not-folder ] || fail "velmora a file: not reported"
[ "$(handed folder)" = "$XDG_DATA_HOME/velmora" ] || fail "velmora a file: wrong folder told"
[ "$(cat "$XDG_DATA_HOME/velmora")" = "not a folder" ] || fail "velmora a file: changed"

rm "$XDG_DATA_HOME/velmora"
ln -s "$work/unmounted/velmora" "$XDG_DATA_HOME/velmora"
launch "$launcher"
[ "$(started_in)" = "$samples" ] || fail "velmora a dangling link: started in $(started_in)"
[ "$(handed problem)" = dangling-link ] || fail "velmora a dangling link: not reported"
[ "$(handed folder)" = "$XDG_DATA_HOME/velmora" ] || fail "velmora a dangling link: wrong folder told"
[ "$(handed reason)" = "$work/unmounted/velmora" ] || fail "velmora a dangling link: its target not told"
[ ! -e "$work/unmounted" ] || fail "velmora a dangling link: its target was created"

# $VELMORA_DIR, as velmora-cli reads it, comes first.
export VELMORA_DIR=$work/chosen XDG_DATA_HOME=$work/unused
launch "$launcher"
[ "$(started_in)" = "$VELMORA_DIR" ] || fail "VELMORA_DIR: started in $(started_in)"
no_problem "VELMORA_DIR"
cmp -s "$samples/Poets.txt" "$VELMORA_DIR/Poets.txt" || fail "VELMORA_DIR: not seeded"
[ ! -e "$XDG_DATA_HOME" ] || fail "VELMORA_DIR: the data home was created"
unset VELMORA_DIR

# Without XDG_DATA_HOME the folder is under ~/.local/share.
unset XDG_DATA_HOME
launch "$launcher"
[ "$(started_in)" = "$work/home/.local/share/velmora" ] || fail "not started in ~/.local/share/velmora"
echo "launcher ok"
