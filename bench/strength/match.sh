#!/bin/sh
# Plays the Master behaviour of quorvel-engine against Rapfi held to a depth and against the
# engine's other behaviours, through the c-gomoku-cli match runner, and prints each pairing's
# score. A benchmark of strength: it takes minutes to hours, and is no test.
#
#   bench/strength/match.sh                   # every pairing on 15 x 15 and 20 x 20
#   GAMES=40 SIZES=15 OPPONENTS="rapfi1 classic" bench/strength/match.sh
#   RULE=4 GAMES=20 SIZES=15 OPPONENTS=rapfi1 bench/strength/match.sh   # renju
#   LOAD=45 TOLERANCE=0.1 MASTER_TC=100000/0.1 OPPONENTS=rapfi bench/strength/match.sh
#
# Each opening of the list is played twice, colours swapped. Opponents: rapfi (Rapfi without
# a depth limit, at Master's own time a move), rapfi@T (Rapfi at T seconds a move, no depth
# limit), rapfi1 .. rapfi9 (Rapfi at that depth), agressive, passive, careless, crazy, classic. RULE is the runner's
# -rule: 0 free-style (the default), 1 exactly five, 4 renju; the runner ends a game that
# breaks the rule (a forbidden move) as a loss.
#
# TOLERANCE is the runner's allowance past the time of a move for Master, in seconds (the
# runner's own default is 3 s): a move later than that loses the game on time. LOAD=N keeps N
# busy processes running for the whole match, to see whether Master keeps its time on a loaded
# machine; they are stopped when the script ends, however it ends. The last column is Master's
# slowest move in milliseconds as the runner timed it (from the time left it tells Master).
set -eu

here=$(cd "$(dirname "$0")/../.." && pwd)
C_GOMOKU_CLI=${C_GOMOKU_CLI:-/work/shared/peers/c-gomoku-cli}
RAPFI=${RAPFI:-/work/shared/peers/pbrain-rapfi}
OPENINGS=${OPENINGS:-/work/shared/peers/openings-freestyle.txt}
ENGINE=${QUORVEL_ENGINE:-$here/build/release/bin/quorvel-engine}
GAMES=${GAMES:-20}
SIZES=${SIZES:-"15 20"}
OPPONENTS=${OPPONENTS:-"rapfi1 rapfi2 rapfi3 rapfi4 classic"}
CONCURRENCY=${CONCURRENCY:-2}
RULE=${RULE:-0}
# Master's time: a match long enough never to count, and 0.5 s a move.
MASTER_TC=${MASTER_TC:-100000/0.5}
TOLERANCE=${TOLERANCE:-}
LOAD=${LOAD:-0}

for tool in "$C_GOMOKU_CLI" "$ENGINE"; do
    if [ ! -x "$tool" ]; then
        echo "match.sh: $tool is not an executable program" >&2
        exit 1
    fi
done

case $LOAD in
'' | *[!0-9]*)
    echo "match.sh: LOAD must be a number of processes, not '$LOAD'" >&2
    exit 1 ;;
esac

log_dir=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/quorvel-match.XXXXXX")" && pwd)
load_pids=
runner_pid=
finish() {
    for pid in $runner_pid $load_pids; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$log_dir"
}
trap finish EXIT
# Interrupted, the script still ends through its EXIT trap.
trap 'exit 130' INT
trap 'exit 143' TERM

loaded=0
while [ "$loaded" -lt "$LOAD" ]; do
    sh -c 'while :; do :; done' &
    load_pids="$load_pids $!"
    loaded=$((loaded + 1))
done

# The runner starts a brain from one program name: each behaviour gets a small launcher.
behaviour_engine() {
    launcher=$log_dir/$1
    printf '#!/bin/sh\nexec "%s" --behaviour %s\n' "$ENGINE" "$2" >"$launcher"
    chmod +x "$launcher"
    echo "name=$1 cmd=$launcher tc=100000/1"
}

opponent_engine() {
    case $1 in
    rapfi)
        echo "name=Rapfi cmd=$RAPFI tc=$MASTER_TC" ;;
    rapfi@*)
        echo "name=Rapfi-${1#rapfi@}s cmd=$RAPFI tc=100000/${1#rapfi@}" ;;
    rapfi[1-9])
        echo "name=Rapfi-depth-${1#rapfi} cmd=$RAPFI depth=${1#rapfi} tc=100000/1" ;;
    agressive) behaviour_engine Agressive 0 ;;
    passive) behaviour_engine Passive 1 ;;
    careless) behaviour_engine Careless 2 ;;
    crazy) behaviour_engine Crazy 3 ;;
    classic) behaviour_engine Classic 4 ;;
    *)
        echo "match.sh: unknown opponent '$1'" >&2
        return 1 ;;
    esac
}

# Master's longest move in the runner's logs: the fall of its time left from one move to the
# next, within each game.
slowest_move() {
    cat "$1"/c-gomoku-cli.*.log 2>/dev/null | awk '
        $1 == "Master" && $2 == "<-" && $3 == "START" { known = 0 }
        $1 == "Master" && $2 == "<-" && $3 == "INFO" && $4 == "time_left" {
            if (known && left - $5 > longest) { longest = left - $5 }
            left = $5; known = 1; seen = 1
        }
        END { if (seen) { print longest } else { print "-" } }'
}

# The runner runs in a folder of its own, where it writes its logs: the paths it is given must
# not depend on the folder it starts in.
absolute() {
    case $1 in
    /*) echo "$1" ;;
    *) echo "$PWD/$1" ;;
    esac
}
C_GOMOKU_CLI=$(absolute "$C_GOMOKU_CLI")
RAPFI=$(absolute "$RAPFI")
OPENINGS=$(absolute "$OPENINGS")
ENGINE=$(absolute "$ENGINE")

printf '%-6s %-12s %6s %6s %6s %6s %8s %8s %8s\n' size opponent games wins losses draws score timeouts slowest
for size in $SIZES; do
    for opponent in $OPPONENTS; do
        peer=$(opponent_engine "$opponent")
        run_dir=$log_dir/$size-$opponent
        log=$run_dir.log
        mkdir "$run_dir"
        # In the background, so that a signal to this script ends the match at once.
        # shellcheck disable=SC2086 # the peer's words are separate runner arguments
        (cd "$run_dir" && exec "$C_GOMOKU_CLI" \
            -engine name=Master cmd="$ENGINE" tc="$MASTER_TC" ${TOLERANCE:+tolerance=$TOLERANCE} \
            -engine $peer \
            -rule "$RULE" -boardsize "$size" -games "$GAMES" -repeat -concurrency "$CONCURRENCY" \
            -openings file="$OPENINGS" type=offset order=sequential -log) >"$log" 2>&1 &
        runner_pid=$!
        wait "$runner_pid" || true
        runner_pid=
        slowest=$(slowest_move "$run_dir")
        # Games that ended on a clock rather than on the board.
        timeouts=$(grep '^\[[0-9]*\] Finished game' "$log" | grep -ci 'time' || true)
        # "Score of Master vs Peer: wins - losses - draws  [score] games"
        grep '^Score of' "$log" | tail -n 1 |
            sed 's/.*: \([0-9]*\) - \([0-9]*\) - \([0-9]*\) *\[\([0-9.]*\)\] *\([0-9]*\).*/\5 \1 \2 \3 \4/' |
            {
                if read -r played wins losses draws score; then
                    printf '%-6s %-12s %6s %6s %6s %6s %8s %8s %8s\n' "${size}x$size" \
                        "$opponent" "$played" "$wins" "$losses" "$draws" "$score" "$timeouts" \
                        "$slowest"
                else
                    printf '%-6s %-12s  no result (see the runner: %s)\n' "${size}x$size" \
                        "$opponent" "$(tail -n 1 "$log")"
                fi
            }
    done
done
