#!/usr/bin/env bash
# The command README gives translators, on this build folder: the quorvel_ts target writes
# the template, with the core's texts and the windows' in it, and builds nothing else.
set -euo pipefail
build=$1
template=$build/translations/quorvel.ts
rm -f "$template"
output=$(cmake --build "$build" --target quorvel_ts 2>&1) || {
    echo "$output" >&2
    exit 1
}
steps=$(grep -c '^\[[0-9]*/[0-9]*\]' <<<"$output" || true)
[[ $steps -eq 1 ]] || { echo "the target built more than the template:" >&2; echo "$output" >&2; exit 1; }
for text in '<name>Core</name>' \
    '<source>Are you sure you want to abort this game?</source>' \
    '<name>TurnOfGame</name>' \
    '<source>F2: play the computer, F3: two players</source>' \
    '<name>CTableDlg</name>' '<source>%1 seconds</source>'; do
    grep -qF "$text" "$template" || { echo "the template lacks $text" >&2; exit 1; }
done
echo "template written: $template"
