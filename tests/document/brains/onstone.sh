#!/bin/sh
# A brain that plays on the centre of a 15 by 15 table, stone or no stone.
while read -r line; do
    case "$line" in
    ABOUT*) echo 'name="On Stone"' ;;
    START* | RECTSTART*) echo OK ;;
    BEGIN* | TURN* | DONE*) echo 'MESSAGE thinking'; echo '7,7' ;;
    END*) exit 0 ;;
    esac
done
