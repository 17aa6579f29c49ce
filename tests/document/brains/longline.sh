#!/bin/sh
# A brain that answers a move with a line longer than any answer.
while read -r line; do
    case "$line" in
    ABOUT*) echo 'name="Long"' ;;
    START* | RECTSTART*) echo OK ;;
    BEGIN* | TURN* | DONE*) head -c 5000 /dev/zero | tr '\0' '1' ;;
    END*) exit 0 ;;
    esac
done
