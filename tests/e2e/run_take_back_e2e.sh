#!/usr/bin/env bash
# Starts the real quorvel program on a real X server (Xvfb) with a saved single game in which
# the human has four X in an open row, and drives it with xdotool like a user: two moves that
# the computer answers, Ctrl+Z twice, which must bring back the very table that was opened,
# F6 for a hint, which must mark one free cell that ends the row, and a click on that cell,
# which wins the game. Checks the screenshots, the statistics written at exit and the exit
# status.
# Usage: run_take_back_e2e.sh /path/to/quorvel
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
require_tools xvfb-run xdotool xprop import convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Default settings and a history of its own, so that start-up asks nothing.
make_run_folder "$work" '[singleplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n\n[multiplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n'
# A single game in progress: X at line 3, columns 4 to 7, both ends free; O at line 8,
# columns 10 to 13, blocked at both ends by X.
{
    printf '[quorvel]\n0\nAnn\n1\nComputer\n2\n39 24\n0\n6 4\n12000\n0\n'
    for line in $(seq 0 23); do
        for column in $(seq 0 38); do
            code=0
            if [[ $line -eq 3 && $column -ge 4 && $column -le 7 ]]; then code=1; fi
            if [[ $line -eq 8 && $column -ge 10 && $column -le 13 ]]; then code=2; fi
            if [[ $line -eq 8 && ($column -eq 9 || $column -eq 14) ]]; then code=1; fi
            printf '%d ' "$code"
        done
        printf '\n'
    done
} > "$work/game.qvg"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
cd "$WORK/Quorvel/run"
"$PROGRAM" "$WORK/game.qvg" > "$WORK/stdout.txt" 2> "$WORK/stderr.txt" &
pid=$!
window=$(await_window '^Quorvel - game\.qvg$' 30 "$pid" quiet) || { kill "$pid"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"

shot() { # name: the screenshot's pixels as text in $WORK/name.txt
    import -window root "$WORK/$1.png"
    pixels_of "$WORK/$1.png" "$WORK/$1.txt"
}
click_cell() { # line column
    xdotool mousemove $((8 + $2 * 20 + 10)) $((origin + 10 + $1 * 20 + 10)) click 1
    sleep 0.3
}

shot opened
pixels="$WORK/opened.txt"
origin=$(grid_origin) || { echo "session: no table on the screen" >&2; kill "$pid"; exit 1; }
echo "$origin" > "$WORK/origin"

# Two moves far from the row; the computer answers each.
click_cell 15 20
click_cell 17 30
shot played

# Ctrl+Z twice: both moves and both answers are taken back.
keys_to "$window" ctrl+z
sleep 0.3
keys_to "$window" ctrl+z
sleep 0.3
shot taken_back

# F6: a hint for the human.
keys_to "$window" F6
sleep 0.3
shot hinted

# The first pixel the hint changed gives its cell; a click there plays it.
first=$(awk 'NR == FNR { seen[FNR] = $0; next } seen[FNR] != $0 { print $1; exit }' \
    "$WORK/taken_back.txt" "$WORK/hinted.txt")
if [[ -n "$first" ]]; then
    x=${first%%,*}
    y=${first#*,}
    y=${y%:}
    hint_line=$(((y - origin - 10) / 20))
    hint_column=$(((x - 8) / 20))
    echo "$hint_line $hint_column" > "$WORK/hint-cell"
    click_cell "$hint_line" "$hint_column"
fi
if results=$(await_window '^Quorvel results$' 5 "$pid"); then
    echo "results" > "$WORK/results-seen"
    xdotool windowfocus --sync "$results" key Return
    sleep 0.5
fi

exit_through_file_menu "$window" "$pid" > "$WORK/status"
SESSION

export WORK="$work" PROGRAM="$program" HERE="$here"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/rt"
run_under_xvfb "$work/session.sh"

fail() { echo "e2e: $*" >&2; [[ -f "$work/stderr.txt" ]] && cat "$work/stderr.txt" >&2; exit 1; }
[[ -f "$work/status" ]] || fail "no exit status recorded"
[[ "$(cat "$work/status")" == 0 ]] || fail "exit status $(cat "$work/status")"
origin=$(cat "$work/origin")

# The pixels of the board only (below the window's bars, left of the status bar).
board() { # name
    awk -F'[ ,:]+' -v top="$origin" '$2 >= top && $2 < top + 500 { print }' "$work/$1.txt"
}
# The two moves and the computer's answers were on the table, and taking back both rounds
# gave back every pixel of the table as it was opened.
[[ "$(board played)" != "$(board opened)" ]] || fail "the moves did not show"
[[ "$(board taken_back)" == "$(board opened)" ]] || fail "Ctrl+Z twice did not give back the opened table"

# The hint changed pixels inside one cell only: a free cell at an end of the row of four.
[[ -f "$work/hint-cell" ]] || fail "F6 marked no cell"
read -r hint_line hint_column < "$work/hint-cell"
[[ "$hint_line $hint_column" == "3 3" || "$hint_line $hint_column" == "3 8" ]] ||
    fail "the hint marked line $hint_line, column $hint_column"
changed=$(awk 'NR == FNR { seen[FNR] = $0; next } seen[FNR] != $0 { print $1 }' \
    "$work/taken_back.txt" "$work/hinted.txt" |
    awk -F'[,:]' -v l="$hint_line" -v c="$hint_column" -v top="$origin" \
        '{ cl = int(($1 - 8) / 20); ln = int(($2 - top - 10) / 20);
           if (cl != c || ln != l) { out++ } else { in_cell++ } }
         END { print in_cell + 0, out + 0 }')
[[ "$changed" =~ ^[1-9][0-9]*\ 0$ ]] || fail "the hint changed pixels outside its cell: $changed"

# The hint played made the five: the game was won and counted as a win.
[[ -f "$work/results-seen" ]] || fail "playing the hint showed no results"
grep -qx 'games = 1' "$work/Quorvel/Data/history.nfo" || fail "the game was not counted"
grep -qx 'wins = 1' "$work/Quorvel/Data/history.nfo" || fail "the game was not counted as won"
if grep -v -e '^QStandardPaths: ' "$work/stderr.txt" | grep -q .; then
    fail "the program printed to its error output"
fi
echo "e2e: passed"
