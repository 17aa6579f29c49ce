#!/usr/bin/env bash
# Two copies of the real program on one data folder, as a user who starts the game twice:
# both start (and read the statistics), copy A aborts two single games and exits, then copy B
# aborts one and exits. The statistics must keep all three games, and no lock file may stay.
# Usage: run_two_copies.sh /path/to/quorvel
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
require_tools xvfb-run xdotool xprop

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "two copies: $*" >&2; cat "$work"/stderr*.txt >&2 2> /dev/null || true; exit 1; }
mkdir -p "$work/Quorvel/Data" "$work/Quorvel/run" "$work/config" "$work/share" "$work/rt"
chmod 700 "$work/rt"
"$program" --write-default-data "$work/Quorvel/Data" > /dev/null ||
    fail "the default data files were not written"
printf '[singleplayer]\ngames = 4\nwins = 1\nlosses = 2\nabort = 1\nlast = 1.2.2026\n\n[multiplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n' \
    > "$work/Quorvel/Data/history.nfo"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
source "$HERE/x_session.sh"
trap 'kill ${pids[*]:-} 2> /dev/null || true' EXIT
cd "$WORK/Quorvel/run"
pids=()
windows=()
start() { # name: adds the copy's process to pids and its main window to windows
    "$PROGRAM" > "$WORK/stdout$1.txt" 2> "$WORK/stderr$1.txt" &
    local pid=$! window=""
    pids+=("$pid")
    for _ in $(seq 1 300); do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Quorvel - ' 2> /dev/null |
            head -n 1 || true)
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || { echo "session: copy $1 showed no window" >&2; return 1; }
    windows+=("$window")
}
abort_single_game() { # window pid
    keys_to "$1" F2 F5
    local question results
    question=$(await_window '^Quorvel$' 10 "$2")
    keys_to "$question" Return
    results=$(await_window '^Quorvel results$' 10 "$2")
    keys_to "$results" Return
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name '^Quorvel results$' > /dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "session: the results stayed open" >&2
    return 1
}
start A
start B
sleep 0.5
abort_single_game "${windows[0]}" "${pids[0]}"
abort_single_game "${windows[0]}" "${pids[0]}"
exit_through_file_menu "${windows[0]}" "${pids[0]}" > "$WORK/statusA"
abort_single_game "${windows[1]}" "${pids[1]}"
exit_through_file_menu "${windows[1]}" "${pids[1]}" > "$WORK/statusB"
pids=()
SESSION

export WORK="$work" HERE="$here" PROGRAM="$program"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/rt"
run_under_xvfb "$work/session.sh" || true

for copy in A B; do
    [[ -s "$work/status$copy" ]] || fail "copy $copy did not finish"
    [[ "$(cat "$work/status$copy")" == 0 ]] || fail "copy $copy: exit status $(cat "$work/status$copy")"
done
data="$work/Quorvel/Data"
counts=$(sed -n '/^\[singleplayer\]/,/^$/p' "$data/history.nfo" | tr '\n' ' ')
[[ "$counts" == "[singleplayer] games = 7 wins = 1 losses = 2 abort = 4 last = "* ]] ||
    fail "the games of both copies were not kept: $(cat "$data/history.nfo")"
[[ ! -e "$data/.history.nfo.lock" ]] || fail "the lock file was left"
echo "two copies: passed"
