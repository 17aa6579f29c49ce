#!/usr/bin/env bash
# A screen reader user's game with the real program: on a real X server (Xvfb) with a private
# accessibility bus, the program started as a screen reader would find it, and an AT-SPI
# client (screen_reader_client.py, on the system Python's pyatspi) that reads the board and
# plays a single game to its results with the keyboard alone, then chooses File > Exit; the
# program must end with status 0, with the game counted in its statistics and
# nothing printed on its error output.
# Usage: run_screen_reader.sh /path/to/quorvel
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
require_tools xvfb-run xdotool dbus-daemon /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "python3-pyatspi is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Quorvel/Data" "$work/Quorvel/run" "$work/config" "$work/share" "$work/rt"
chmod 700 "$work/rt"
"$program" --write-default-data "$work/Quorvel/Data" > /dev/null

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
source "$HERE/atspi_session.sh"
start_atspi_bus
trap stop_atspi_bus EXIT
cd "$WORK/Quorvel/run"
# The client listens first: the program takes what is listened for when it joins the bus.
timeout 600 /usr/bin/python3 "$HERE/screen_reader_client.py" "$WORK/listening" > "$WORK/client.txt" &
client=$!
for _ in $(seq 1 300); do
    [[ -f "$WORK/listening" ]] && break
    kill -0 "$client" 2> /dev/null || { echo "session: the client ended" >&2; exit 1; }
    sleep 0.1
done
"$PROGRAM" > "$WORK/stdout.txt" 2> "$WORK/stderr.txt" &
pid=$!
await_window '^Quorvel - Quorve1$' 30 "$pid" > /dev/null
if ! wait "$client"; then
    kill "$pid" 2> /dev/null || true
    exit 1
fi
# The client ends the program with File > Exit.
await_exit "$pid" > "$WORK/status"
SESSION

export WORK="$work" PROGRAM="$program" HERE="$here"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/rt"
fail() { echo "screen reader e2e: $*" >&2; [[ -f "$work/stderr.txt" ]] && cat "$work/stderr.txt" >&2; exit 1; }
run_under_xvfb "$work/session.sh" || fail "the session failed"

cat "$work/client.txt"
[[ "$(cat "$work/status")" == 0 ]] || fail "exit status $(cat "$work/status")"
# A five needs five stones of one side.
moves=$(awk '$1 == "moves" { print $2 }' "$work/client.txt")
((moves >= 5)) || fail "the game ended after $moves moves"
grep -q '^results .*Player 1 Name | Player 1 | Player 2 Name | Computer | Winner' "$work/client.txt" ||
    fail "the results window was not read"
grep -qx 'games = 1' "$work/Quorvel/Data/history.nfo" || fail "the game was not counted"
if grep -v -e '^QStandardPaths: ' "$work/stderr.txt" | grep -q .; then
    fail "the program printed to its error output"
fi
echo "screen reader e2e: passed"
