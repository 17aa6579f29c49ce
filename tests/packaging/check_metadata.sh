#!/usr/bin/env bash
# The desktop files checked by the platform's own tools, as a desktop or software centre reads
# them: usage check_metadata.sh desktop|appstream|mime|man SOURCE_DIR
set -euo pipefail
check=$1
packaging=$2/packaging
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$check" in
desktop)
    # Silent when the entry has neither an error nor a warning.
    report=$(desktop-file-validate "$packaging/org.quorvel.Quorvel.desktop" 2>&1) ||
        fail "desktop-file-validate: $report"
    [[ -z "$report" ]] || fail "desktop-file-validate: $report"
    ;;
appstream)
    # Pedantic hints are not asked for; errors, warnings and infos are all refused.
    report=$(appstreamcli validate --no-net --explain "$packaging/org.quorvel.Quorvel.metainfo.xml" 2>&1) ||
        fail "appstreamcli: $report"
    if grep -E '^[EWI]: ' <<< "$report"; then
        fail "appstreamcli: $report"
    fi
    ;;
mime)
    # The MIME database built from the type alone, as update-mime-database builds the system's.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/mime/packages"
    cp "$packaging/quorvel-mime.xml" "$work/mime/packages/"
    report=$(XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1) ||
        fail "update-mime-database: $report"
    [[ -z "$report" ]] || fail "update-mime-database: $report"
    cd "$work/mime"
    grep -qxF '50:application/x-quorvel-game:*.qvg' globs2 ||
        fail "no *.qvg glob: $(cat globs2)"
    grep -qxF 'application/x-quorvel-game:application-x-quorvel-game' generic-icons ||
        fail "no icon for the type"
    grep -qxF '[50:application/x-quorvel-game]' magic && grep -aqF '[quorvel]' magic ||
        fail "no [quorvel] magic"
    grep -qxF 'application/x-quorvel-game text/plain' subclasses ||
        fail "not a kind of text/plain"
    ;;
man)
    # man's own check, as lintian runs it: every warning of groff is printed.
    for page in "$packaging"/man/*.6; do
        report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null) ||
            fail "man $page: $report"
        [[ -z "$report" ]] || fail "man $page: $report"
    done
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "PASS: $check"
