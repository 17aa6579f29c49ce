#!/bin/sh
# Nodes a second on one core: Master's search (bench's search_speed) beside Rapfi's own figure,
# on the same few 15 x 15 positions, each engine pinned to one processor with taskset. A
# benchmark, not a test: it takes a few seconds a position.
#
#   bench/strength/speed.sh                    # 2 s a position, on processor 2
#   MILLISECONDS=5000 CPU=7 bench/strength/speed.sh
#
# SEARCH_SPEED is bench's search_speed program (a build with -DQUORVEL_BENCH=ON).
set -eu

here=$(cd "$(dirname "$0")/../.." && pwd)
RAPFI=${RAPFI:-/work/shared/peers/pbrain-rapfi}
SEARCH_SPEED=${SEARCH_SPEED:-$here/build/release/bench/search_speed}
MILLISECONDS=${MILLISECONDS:-2000}
CPU=${CPU:-2}

for tool in "$RAPFI" "$SEARCH_SPEED"; do
    if [ ! -x "$tool" ]; then
        echo "speed.sh: $tool is not an executable program" >&2
        exit 1
    fi
done
case $MILLISECONDS in
'' | *[!0-9]*)
    echo "speed.sh: MILLISECONDS must be a number, not '$MILLISECONDS'" >&2
    exit 1 ;;
esac

# Positions from games with no forced answer, the side to move's stones marked 1.
positions='7,10,2 8,10,1 10,7,2 8,9,1 11,8,2
7,8,2 10,8,1 5,5,2 10,10,1 4,5,2 10,9,1 10,11,2 9,9,1 8,9,2
5,4,2 7,4,1 6,5,1 7,5,2 5,6,1 6,6,2 8,6,1 4,7,2 6,7,1 8,7,2 6,8,2
7,10,1 8,10,2 10,7,1 8,9,2 8,7,1 9,9,2 9,7,1 7,7,2 10,9,1 10,8,2
10,8,1 7,9,2 8,10,1 9,8,2 9,9,1 7,11,2 10,10,1 7,10,2 7,8,1 8,11,2 10,9,1 10,11,2 6,11,1 6,9,2 9,12,1 11,11,2 9,11,1 11,9,2 4,8,1 5,8,2 4,7,1 4,9,2 5,9,1 7,13,2 7,12,1 6,7,2
10,8,1 7,9,2 8,10,1 9,8,2 9,9,1 7,11,2 10,10,1 7,10,2 7,8,1 8,11,2 10,9,1 10,11,2 6,11,1 6,9,2 9,12,1 11,11,2 9,11,1 11,9,2 4,8,1 5,8,2 4,7,1 4,9,2 5,9,1 7,13,2 7,12,1 6,7,2 3,10,1 11,7,2 11,10,1 9,10,2 3,7,1 2,6,2'

# Rapfi stops thinking when END arrives, so END waits until the move has surely been made.
rapfi_speed() {
    {
        printf 'START 15\nINFO timeout_turn %s\nINFO timeout_match 0\nBOARD\n' "$MILLISECONDS"
        # shellcheck disable=SC2086 # one stone a word
        printf '%s\n' $1
        printf 'DONE\n'
        sleep $((MILLISECONDS / 1000 + 2))
        printf 'END\n'
    } | taskset -c "$CPU" "$RAPFI" 2>/dev/null |
        sed -n 's/^MESSAGE Speed \([0-9]*\)K .*| Node \([0-9K]*\) | Time \([0-9]*\)ms.*/nodes \2 time \3 ms speed \1000 nodes\/s/p' |
        tail -n 1
}

printf '%-7s %-58s %s\n' stones Master Rapfi
echo "$positions" | while read -r position; do
    # shellcheck disable=SC2086 # one stone a word
    stones=$(set -- $position && echo $#)
    # shellcheck disable=SC2086
    master=$(printf '%s\n' $position | taskset -c "$CPU" "$SEARCH_SPEED" 15 "$MILLISECONDS")
    rapfi=$(rapfi_speed "$position")
    printf '%-7s %-58s %s\n' "$stones" "$master" "${rapfi:-no figure from Rapfi}"
done
