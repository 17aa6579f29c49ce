#!/usr/bin/env bash
# A single game by keys alone with a real screen reader: the real program and Orca on a real X
# server (Xvfb) in a desktop session of their own (a private session bus, the AT-SPI bus,
# openbox, speech-dispatcher with espeak-ng into a null sound device), and orca_game.py
# sending the keys and checking, step by step, what Orca speaks. The program must end with
# status 0 and print nothing on its error output.
# Usage: run_orca_game.sh /path/to/quorvel
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=orca_session.sh
source "$here/orca_session.sh"
require_tools xvfb-run xdotool dbus-run-session openbox gsettings /usr/bin/python3 /usr/bin/orca \
    speech-dispatcher espeak-ng
[[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] ||
    { echo "speech-dispatcher-espeak-ng is not installed" >&2; exit 1; }
if pgrep -x orca > /dev/null; then
    echo "orca game e2e: another Orca runs on this machine, and Orca allows one" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_run_folder "$work" '[singleplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n\n[multiplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n'
prepare_orca_home "$work/home"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
source "$HERE/orca_session.sh"
start_orca_session "$WORK/home"
trap stop_orca_session EXIT
cd "$WORK/Quorvel/run"
"$PROGRAM" > "$WORK/stdout.txt" 2> "$WORK/stderr.txt" &
pid=$!
window=$(await_window '^Quorvel - Quorve1$' 30 "$pid")
xdotool windowfocus --sync "$window"
if ! timeout 120 /usr/bin/python3 "$HERE/orca_game.py" "$ORCA_LOG" > "$WORK/heard.txt"; then
    kill "$pid" 2> /dev/null || true
    exit 1
fi
# The game ended with File > Exit; leaving writes the data files.
await_exit "$pid" > "$WORK/status"
SESSION

# The sanitizers' full stacks, through Qt's frames, so that the suppression of Qt's key-event
# copies (lsan.supp) finds its frame.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}:fast_unwind_on_malloc=0"
export WORK="$work" PROGRAM="$program" HERE="$here"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/rt"
fail() {
    echo "orca game e2e: $*" >&2
    cat "$work/heard.txt" >&2 2> /dev/null || true
    cat "$work/stderr.txt" >&2 2> /dev/null || true
    exit 1
}
# The desktop session's own session bus, which ends with it.
echo "exec dbus-run-session -- bash \"$work/session.sh\"" > "$work/desktop.sh"
run_under_xvfb "$work/desktop.sh" || fail "the session failed"
cat "$work/heard.txt"
[[ "$(cat "$work/status")" == 0 ]] || fail "exit status $(cat "$work/status")"
grep -qx 'games = 1' "$work/Quorvel/Data/history.nfo" || fail "the game was not counted"
if grep -v -e '^QStandardPaths: ' "$work/stderr.txt" | grep -q .; then
    fail "the program printed to its error output"
fi
echo "orca game e2e: passed"
