#!/usr/bin/env bash
# The desktop entry's launcher, started by name from the PATH as the desktop starts it,
# with a stand-in quorvel beside it that records where it runs and what it was given.
# Usage: launcher_test.sh /path/to/quorvel-launcher
set -euo pipefail
launcher=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "launcher: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$work/bin" "$work/home" "$work/caller/sub dir"
cp "$launcher" "$work/bin/quorvel-launcher"
cat > "$work/bin/quorvel" <<'FAKE'
#!/bin/sh
if [ "$1" = --write-default-data ]; then
    printf '%s\n' "$2" > "$RECORD.seeded"
    exit "${SEED_STATUS:-0}"
fi
{ pwd; for a in "$@"; do printf '%s\n' "$a"; done; } > "$RECORD"
FAKE
chmod +x "$work/bin/quorvel"

# run NAME [VAR=value...] -- ARGS...: the launcher from the caller's folder, by name.
run() {
    local name=$1
    shift
    local settings=()
    while [[ $1 != -- ]]; do settings+=("$1"); shift; done
    shift
    rm -f "$work/$name" "$work/$name.seeded"
    (cd "$work/caller" && env -u XDG_DATA_HOME HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" \
        RECORD="$work/$name" "${settings[@]}" quorvel-launcher "$@") > "$work/$name.out" 2>&1
}
expect_record() { # name lines...
    local name=$1
    shift
    [[ "$(cat "$work/$name" 2> /dev/null)" == "$(printf '%s\n' "$@")" ]] ||
        fail "$name: the game ran as: $(cat "$work/$name" 2> /dev/null || echo never)"
}

# Names relative to the caller's folder are made absolute; others pass unchanged, quotes and
# shell syntax included.
# shellcheck disable=SC2016 # the name is meant literally
run names XDG_DATA_HOME="$work/share" -- game.qvg "sub dir/a b.qvg" /elsewhere/c.qvg \
    --option '$(touch pwned).qvg' || fail "names: the launcher failed: $(cat "$work/names.out")"
expect_record names "$work/share/Quorvel" "$work/caller/game.qvg" "$work/caller/sub dir/a b.qvg" \
    /elsewhere/c.qvg --option "$work/caller/\$(touch pwned).qvg"
[[ -d "$work/share/Quorvel/Data" ]] || fail "names: no Data folder made"
[[ "$(cat "$work/names.seeded" 2> /dev/null)" == "$work/share/Quorvel/Data" ]] ||
    fail "names: the Data folder was not seeded"
[[ ! -e "$work/caller/pwned" && ! -e "$work/share/Quorvel/pwned" ]] || fail "names: a name ran"

# After "--" every argument is a name, even one that begins with "-".
run dashes XDG_DATA_HOME="$work/share" -- -- -x.qvg --help /abs.qvg ||
    fail "dashes: the launcher failed: $(cat "$work/dashes.out")"
expect_record dashes "$work/share/Quorvel" -- "$work/caller/-x.qvg" "$work/caller/--help" /abs.qvg

# --help describes the launcher, not the game, and neither makes a folder nor starts the game.
for option in --help -h; do
    if ! run help XDG_DATA_HOME="$work/helpshare" -- game.qvg "$option" --other; then
        fail "$option: exit status not 0"
    fi
    grep -q '^Usage: quorvel-launcher \[OPTION\]\.\.\. \[FILE\]\.\.\.$' "$work/help.out" ||
        fail "$option: not the launcher's usage: $(cat "$work/help.out")"
    grep -qF 'XDG_DATA_HOME' "$work/help.out" || fail "$option: the data folder is not named"
    [[ ! -e "$work/help" && ! -e "$work/help.seeded" && ! -e "$work/helpshare" ]] ||
        fail "$option: the game was started or its folder made"
done

# Without XDG_DATA_HOME, or with a relative one, the folder is under ~/.local/share.
run unset -- || fail "unset: the launcher failed"
expect_record unset "$work/home/.local/share/Quorvel"
run relative XDG_DATA_HOME=share -- || fail "relative: the launcher failed"
expect_record relative "$work/home/.local/share/Quorvel"

# A seeding failure is the game's to report: it starts anyway.
run seedfails XDG_DATA_HOME="$work/share" SEED_STATUS=1 -- x.qvg || fail "seedfails: failed"
expect_record seedfails "$work/share/Quorvel" "$work/caller/x.qvg"

# A data folder that cannot be made is reported, and the game still starts, where it will
# show its own messages.
printf 'a file' > "$work/not-a-folder"
run blocked XDG_DATA_HOME="$work/not-a-folder" -- || fail "blocked: the launcher failed"
expect_record blocked "$work/caller"
grep -q 'not-a-folder' "$work/blocked.out" || fail "blocked: no message"
[[ ! -e "$work/blocked.seeded" ]] || fail "blocked: seeded nonetheless"

# A data home whose path holds the word the game looks for would send its data elsewhere.
mkdir -p "$work/Quorvelish"
if run word XDG_DATA_HOME="$work/Quorvelish" --; then fail "word: the launcher went on"; fi
[[ ! -e "$work/word" && ! -e "$work/word.seeded" ]] || fail "word: the game was started"
grep -q 'holds the word Quorvel' "$work/word.out" || fail "word: no message"

[[ $failures -eq 0 ]] || exit 1
echo "launcher: passed"
