#!/usr/bin/env bash
# Starts the real quorvel program on a real X server (Xvfb) with a saved game named on the
# command line (by a name that is not UTF-8), drives it with xdotool like a user (F1 for help,
# Ctrl+N for a new document, F2 and clicks on the table for a single game played to its results, Alt+F then x to exit),
# checks a screenshot of the drawn table, and checks that the program ended with status 0,
# wrote its settings and the statistics with the game counted, and printed no Qt warning.
# Usage: run_e2e.sh /path/to/quorvel
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
require_tools xvfb-run xdotool xprop import

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Default settings and a history of its own, so that start-up asks nothing.
make_run_folder "$work" '[singleplayer]\ngames = 2\nwins = 1\nlosses = 1\nabort = 0\nlast = 1.2.2026\n\n[multiplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n'
# A single game in progress: X at line 3, columns 4 to 8, O at line 5, column 10.
{
    printf '[quorvel]\n0\nAnn\n1\nComputer\n2\n39 24\n0\n5 1\n12000\n0\n'
    for line in $(seq 0 23); do
        for column in $(seq 0 38); do
            code=0
            if [[ $line -eq 3 && $column -ge 4 && $column -le 8 ]]; then code=1; fi
            if [[ $line -eq 5 && $column -eq 10 ]]; then code=2; fi
            printf '%d ' "$code"
        done
        printf '\n'
    done
} > "$work/game-"$'\xff'".qvg"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
cd "$WORK/Quorvel/run"
# Its name holds a byte that is not UTF-8: the program must take it as the file system does.
"$PROGRAM" "$WORK/game-"$'\xff'".qvg" > "$WORK/stdout.txt" 2> "$WORK/stderr.txt" &
pid=$!
window=""
for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Quorvel - game-.*\.qvg$' 2> /dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "e2e: the main window did not appear" >&2
    kill "$pid" 2> /dev/null || true
    exit 1
fi
sleep 0.5
xdotool windowfocus --sync "$window"
import -window root "$WORK/table.png"

# F1: the help window opens; it is then hidden again.
xdotool key F1
help=""
for _ in $(seq 1 150); do
    help=$(xdotool search --onlyvisible --name '^Quorvel Help' 2> /dev/null | head -n 1 || true)
    [[ -n "$help" ]] && break
    sleep 0.1
done
[[ -n "$help" ]] || { echo "e2e: F1 opened no help window" >&2; kill "$pid"; exit 1; }
echo "help" > "$WORK/help-seen"
xdotool windowunmap --sync "$help"

# Ctrl+N: a second document, Quorve1.
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
for _ in $(seq 1 150); do
    if xdotool search --onlyvisible --name '^Quorvel - Quorve1$' > /dev/null 2>&1; then
        echo "new" > "$WORK/new-seen"
        break
    fi
    sleep 0.1
done

# F2 on the new document: a single game played to its results.
play_single_game "$window" 39 24 > "$WORK/results-seen" || rm -f "$WORK/results-seen"

# File > Exit from the keyboard.
exit_through_file_menu "$window" "$pid" > "$WORK/status"
SESSION

export WORK="$work" PROGRAM="$program" HERE="$here"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/rt"
run_under_xvfb "$work/session.sh"

fail() { echo "e2e: $*" >&2; [[ -f "$work/stderr.txt" ]] && cat "$work/stderr.txt" >&2; exit 1; }
[[ -f "$work/status" ]] || fail "no exit status recorded"
[[ "$(cat "$work/status")" == 0 ]] || fail "exit status $(cat "$work/status")"
[[ -f "$work/help-seen" ]] || fail "F1 showed no help"
[[ -f "$work/new-seen" ]] || fail "Ctrl+N made no new document"
[[ -f "$work/results-seen" ]] || fail "the single game showed no results"
# A five needs five moves of one side: a game that ended sooner was not the one played.
(($(cat "$work/results-seen") >= 4)) || fail "the game ended after $(cat "$work/results-seen") clicks"
if grep -v -e '^QStandardPaths: ' "$work/stderr.txt" | grep -q .; then
    fail "the program printed to its error output"
fi

# The files written at exit: the configuration as it was read, the history with its counts.
grep -qx 'player1 = 255' "$work/Quorvel/Data/quorvel.ini" || fail "quorvel.ini not written"
# The single game played is counted, with today's date written without leading zeros.
grep -qx 'games = 3' "$work/Quorvel/Data/history.nfo" || fail "the game was not counted"
grep -qx "last = $(date +%-d.%-m.%Y)" "$work/Quorvel/Data/history.nfo" ||
    fail "history.nfo has not today's date"

# The screenshot: the window's client area starts below the menu bar and toolbar; find the
# table by its first grid corner, then check the grid, a red X and the blue O.
pixels="$work/table.txt"
pixels_of "$work/table.png" "$pixels"
origin=$(grid_origin)
[[ -n "$origin" ]] || fail "no grid found in the screenshot"
# Grid: the vertical line at x 28 and the horizontal one at document y 30.
[[ "$(colour 28 $((origin + 15)))" == "#000000" ]] || fail "grid line missing at x 28"
[[ "$(colour 15 $((origin + 30)))" == "#000000" ]] || fail "grid line missing at y 30"
[[ "$(colour 15 $((origin + 15)))" == "#FFFFFF" ]] || fail "cell not white"
# Ink of the symbols inside their cells, in their colours.
ink() { # left top colour -> count of pixels of that colour in the 19 x 19 cell
    awk -v l="$1" -v t="$2" -v c="$3" -F'[ ,:]+' \
        '$1 > l && $1 < l + 20 && $2 > t && $2 < t + 20 && $0 ~ c { n++ } END { print n + 0 }' \
        "$pixels"
}
[[ $(ink $((8 + 4 * 20)) $((origin + 10 + 3 * 20)) '#FF0000') -ge 10 ]] || fail "no red X"
[[ $(ink $((8 + 10 * 20)) $((origin + 10 + 5 * 20)) '#0000FF') -ge 10 ]] || fail "no blue O"
echo "e2e: passed"
