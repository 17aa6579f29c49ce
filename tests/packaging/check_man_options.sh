#!/usr/bin/env bash
# Every option that a program's --help lists is described in its manual page, and --help
# answers with that program's own usage.
# Usage: check_man_options.sh PROGRAM_DIR SOURCE_DIR
set -euo pipefail
programs=$1
man=$2/packaging/man
fail() { echo "FAIL: $*" >&2; exit 1; }

for program in quorvel quorvel-engine quorvel-launcher; do
    help=$("$programs/$program" --help) || fail "$program --help: exit status $?"
    [[ "$(head -n 1 <<< "$help")" == "Usage: $program "* ]] ||
        fail "$program --help is not its own usage: $(head -n 1 <<< "$help")"
    # The options are the words that begin with "-" at the start of the help's indented
    # lines ("  -h, --help", "      --version", "  --behaviour N").
    options=$(grep -E '^ +-' <<< "$help" | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' |
        tr -d ' ,' | sort -u)
    [[ -n "$options" ]] || fail "$program --help lists no option"
    page="$man/$program.6"
    for option in $options; do
        # In the page's source every "-" of an option is written "\-".
        grep -qF -- "${option//-/\\-}" "$page" || fail "$page does not describe $option"
    done
done
echo "PASS: man pages describe every option"
