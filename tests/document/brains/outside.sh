#!/bin/sh
# A brain that plays outside every table.
while read -r line; do
    case "$line" in
    ABOUT*) echo 'name="Outside"' ;;
    START* | RECTSTART*) echo OK ;;
    BEGIN* | TURN* | DONE*) echo '99,99' ;;
    END*) exit 0 ;;
    esac
done
