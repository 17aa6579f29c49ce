#!/bin/sh
# A brain that answers a move with words.
while read -r line; do
    case "$line" in
    ABOUT*) echo 'name="Garbage"' ;;
    START* | RECTSTART*) echo OK ;;
    BEGIN* | TURN* | DONE*) echo 'rm -rf /' ;;
    END*) exit 0 ;;
    esac
done
