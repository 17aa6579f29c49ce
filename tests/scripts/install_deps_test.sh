#!/usr/bin/env bash
# README's two commands on a machine that lacks a package, with stand-ins for the package
# tools, id and cmake on the PATH: run by another user, each prints the one line to run and
# stops before building; run by root, the package check installs exactly what is missing.
# Usage: install_deps_test.sh SOURCE_DIR
# shellcheck disable=SC2016 # the stand-ins expand their own variables when they run
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "install-deps: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$work/bin"
stub() { # name body
    printf '#!/bin/sh\n%s\n' "$2" > "$work/bin/$1"
    chmod +x "$work/bin/$1"
}
# dpkg-query -W -f=FORMAT PACKAGE: packages named in $MISSING are not installed.
stub dpkg-query 'for p in $MISSING; do [ "$p" = "$3" ] && exit 1; done; printf "install ok installed"'
stub id 'echo "$FAKE_UID"'
stub apt-get 'echo "apt-get $*" >> "$RECORD"'
stub cmake 'echo "cmake $*" >> "$RECORD"; exit 1'

run() { # uid script
    : > "$work/record"
    PATH="$work/bin:$PATH" MISSING="xdotool libgtest-dev" FAKE_UID=$1 RECORD="$work/record" \
        bash "$source_dir/scripts/$2" > "$work/out" 2>&1
}

for script in play.sh test.sh; do
    if run 1000 "$script"; then fail "$script went on as another user"; fi
    grep -qx "  sudo sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends libgtest-dev xdotool'" \
        "$work/out" || fail "$script printed no install line: $(cat "$work/out")"
    [[ ! -s "$work/record" ]] || fail "$script as another user ran: $(cat "$work/record")"
done

run 0 test.sh || true
grep -qx 'apt-get install -y -qq --no-install-recommends libgtest-dev xdotool' "$work/record" ||
    fail "test.sh as root did not install the missing packages: $(cat "$work/record")"
grep -q '^cmake ' "$work/record" || fail "test.sh as root did not go on to build"

[[ $failures -eq 0 ]] || exit 1
echo "install-deps: passed"
