#!/bin/sh
# A brain that writes each line it is sent to received.txt in its working folder and plays
# the first empty cell of the top line it has not played yet.
next=0
while read -r line; do
    printf '%s\n' "$line" >> received.txt
    case "$line" in
    ABOUT*) echo 'name="Recorder"' ;;
    START* | RECTSTART*) echo OK ;;
    BEGIN* | TURN* | DONE*) echo "$next,0"; next=$((next + 1)) ;;
    END*) exit 0 ;;
    esac
done
