#!/usr/bin/env bash
# The installed program as a user meets it: installed with cmake --install into a fresh
# prefix, started through its desktop entry's Exec line from the home folder, under Xvfb.
# The first session changes the table's columns in Settings > Table with real keys, aborts a
# single game (F2, F5, Yes), plays one to its end with clicks and exits through File > Exit;
# the second start must find the setting and both games kept in the user's data folder. Neither start may show a message box, and the installed
# entry, found in the system's data folders, must keep the program from writing its own.
# Usage: run_installed.sh BUILD_DIR
set -euo pipefail
build_dir=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
require_tools xvfb-run xdotool xprop import convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed: $*" >&2; cat "$work"/stderr*.txt >&2 2> /dev/null || true; exit 1; }
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" > "$work/install.txt" ||
    fail "cmake --install failed: $(cat "$work/install.txt")"

# The command of the desktop entry, its field codes dropped (no file is opened).
entry="$prefix/share/applications/org.quorvel.Quorvel.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
try_exec=$(sed -n 's/^TryExec=//p' "$entry")
[[ -n "$exec_line" ]] || fail "no Exec line in $entry"
[[ "$exec_line" != *[\"\'\\]* ]] || fail "the test reads unquoted Exec lines only: $exec_line"
read -r -a command <<< "${exec_line//%[fFuU]/}"

mkdir -p "$work/home" "$work/rt"
chmod 700 "$work/rt"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$prefix/share"
export XDG_RUNTIME_DIR="$work/rt" PATH="$prefix/bin:$PATH"
[[ -z "$try_exec" ]] || command -v "$try_exec" > /dev/null || fail "TryExec $try_exec not found"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
# A step that fails ends the session, and the program with it.
trap '[[ -z ${pid:-} ]] || kill "$pid" 2> /dev/null || true' EXIT
COMMAND=("$@")
start() { # session
    cd "$HOME"
    "${COMMAND[@]}" > "$WORK/stdout$1.txt" 2> "$WORK/stderr$1.txt" &
    pid=$!
    window=$(await_window '^Quorvel - Quorve1$' 60 "$pid" quiet)
    sleep 0.5
    refuse_message_box
}

start 1
xprop -id "$window" WM_CLASS > "$WORK/window_class.txt"
# Settings > Table: from OK past Cancel to Columns, then 45 in place of 39.
keys_to "$window" ctrl+t
dialog=$(await_window '^Settings - Table$' 10 "$pid")
keys_to "$dialog" Tab Tab ctrl+a
xdotool type 45
xdotool key Return
# A single game, aborted: the question answered Yes, then the results closed.
keys_to "$window" F2 F5
question=$(await_window '^Quorvel$' 10 "$pid")
keys_to "$question" Return
results=$(await_window '^Quorvel results$' 10 "$pid")
keys_to "$results" Return
# A single game on the 45 columns, played to its results.
play_single_game "$window" 45 24 > /dev/null
exit_through_file_menu "$window" "$pid" > "$WORK/status1"
pid=""

start 2
exit_through_file_menu "$window" "$pid" > "$WORK/status2"
pid=""
SESSION

export WORK="$work" HERE="$here"
run_under_xvfb "$work/session.sh" "${command[@]}" || true

for session in 1 2; do
    [[ -s "$work/status$session" ]] || fail "session $session did not finish"
    [[ "$(cat "$work/status$session")" == 0 ]] || fail "session $session: exit status $(cat "$work/status$session")"
done
if cat "$work"/stderr*.txt | grep -v -e '^QStandardPaths: ' | grep -q .; then
    fail "the program printed to its error output"
fi
# Docks on X11 match the window with the entry by its class, the second name of WM_CLASS.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$wm_class" ]] || fail "the entry names no StartupWMClass"
grep -qxF "WM_CLASS(STRING) = \"quorvel\", \"$wm_class\"" "$work/window_class.txt" ||
    fail "the window's class is not the entry's $wm_class: $(cat "$work/window_class.txt")"
data="$XDG_DATA_HOME/Quorvel/Data"
grep -qx 'column = 45' "$data/quorvel.ini" || fail "the columns setting was not kept"
# The single-player counts: the aborted game and the finished one, won or lost.
counts=$(sed -n '/^\[singleplayer\]/,/^$/p' "$data/history.nfo" | tr '\n' ' ')
[[ "$counts" == *"games = 2 "* && "$counts" == *"abort = 1 "* &&
    ("$counts" == *"wins = 1 losses = 0 "* || "$counts" == *"wins = 0 losses = 1 "*) ]] ||
    fail "the two games were not counted: $(cat "$data/history.nfo")"
[[ ! -e "$XDG_DATA_HOME/applications/org.quorvel.Quorvel.desktop" ]] ||
    fail "a menu entry was written for the user beside the installed one"
echo "installed: passed"
