#!/bin/sh
# A brain that ends as soon as it is asked for a move.
while read -r line; do
    case "$line" in
    ABOUT*) echo 'name="Crash"' ;;
    START* | RECTSTART*) echo OK ;;
    BEGIN* | TURN* | BOARD*) exit 3 ;;
    esac
done
