#!/usr/bin/env bash
# README's first command as a user runs it: scripts/play.sh (its package check, configure,
# build, data folder set-up and start) on an already built tree, under Xvfb. Checks that
# the game's main window shows without any message box before it, that File > Exit ends it
# with status 0, that nothing but the game's window speaks to the player (no error output,
# no note of a missing package), and that the data folder was seeded and then written by the
# game.
# Usage: run_play_script.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
require_tools xvfb-run xdotool xprop

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/rt"
chmod 700 "$work/rt"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
# A step that fails ends the session, and the program with it.
trap '[[ -z ${pid:-} ]] || kill "$pid" 2> /dev/null || true' EXIT
# From the checkout, as README says.
cd "$SOURCE_DIR"
bash scripts/play.sh > "$WORK/stdout.txt" 2> "$WORK/stderr.txt" &
pid=$!
# The configure and build steps of an up-to-date tree come first.
window=$(await_window '^Quorvel - Quorve1$' 240 "$pid" quiet)
refuse_message_box
exit_through_file_menu "$window" "$pid" > "$WORK/status"
pid=""
SESSION

export WORK="$work" HERE="$here" SOURCE_DIR="$source_dir"
export QUORVEL_BUILD_DIR="$build_dir" QUORVEL_RUN_DIR="$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/rt"
run_under_xvfb "$work/session.sh" || true

fail() { echo "play: $*" >&2; cat "$work/stderr.txt" >&2 2> /dev/null || true; exit 1; }
[[ -s "$work/status" ]] || fail "the session did not finish"
[[ "$(cat "$work/status")" == 0 ]] || fail "exit status $(cat "$work/status")"
if grep -v -e '^QStandardPaths: ' "$work/stderr.txt" | grep -q .; then
    fail "play.sh or the game printed to the error output"
fi
# CMake's note of a package it looked for and did not find means nothing to a player: the
# package check installs what the configure step looks for.
if grep -q 'Could NOT find' "$work/stdout.txt"; then
    fail "the configure step missed a package: $(grep 'Could NOT find' "$work/stdout.txt")"
fi
data="$work/run/Quorvel/Data"
grep -qx 'column = 39' "$data/quorvel.ini" || fail "no configuration in $data"
grep -qx '\[multiplayer\]' "$data/history.nfo" || fail "no history in $data"
echo "play: passed"
