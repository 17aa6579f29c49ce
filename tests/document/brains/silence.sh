#!/bin/sh
# A brain that never answers a move, and takes no notice of END.
while read -r line; do
    case "$line" in
    ABOUT*) echo 'name="Silence"' ;;
    START* | RECTSTART*) echo OK ;;
    esac
done
