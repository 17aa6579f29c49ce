#!/usr/bin/env bash
# Makes the Debian package as docs/installing.md says, from a release build of its own, and
# checks it as Debian and a user meet it: file name, control fields, contents with their modes,
# lintian, and the programs run from the unpacked package.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR CMAKE_GENERATOR CXX_COMPILER
set -euo pipefail
source_dir=$1
build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# A release build like the one that ships, kept between runs so that only changes build.
cmake -S "$source_dir" -B "$build" -G "$3" -DCMAKE_CXX_COMPILER="$4" \
    -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF -DQUORVEL_WERROR=ON > "$build.configure.log" ||
    fail "configure: $(cat "$build.configure.log")"
cmake --build "$build" -j6 > "$build.build.log" || fail "build: $(tail -n 40 "$build.build.log")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out") > "$work/cpack.log" || fail "cpack: $(cat "$work/cpack.log")"

version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
architecture=$(dpkg --print-architecture)
deb="$work/out/quorvel_${version}-1_${architecture}.deb"
[[ -f "$deb" ]] || fail "no $deb: $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == quorvel ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "${version}-1" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$architecture" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
for library in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    [[ ", $(field Depends)" == *", $library ("* ]] || fail "Depends lacks $library: $(field Depends)"
done
description=$(field Description)
[[ "$(head -n 1 <<< "$description")" == "five in a row against the computer or a friend" ]] ||
    fail "Description: $description"
[[ $(wc -l <<< "$description") -ge 5 ]] || fail "no long description: $description"

# Every file with its mode: programs 0755, data 0644, owned by root.
expected="$work/expected"
{
    for program in quorvel quorvel-engine quorvel-launcher; do
        echo "-rwxr-xr-x usr/games/$program"
        echo "-rw-r--r-- usr/share/man/man6/$program.6.gz"
    done
    for size in 16 22 24 32 48 64 128 256; do
        echo "-rw-r--r-- usr/share/icons/hicolor/${size}x${size}/apps/org.quorvel.Quorvel.png"
        echo "-rw-r--r-- usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-quorvel-game.png"
    done
    echo "-rw-r--r-- usr/share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg"
    echo "-rw-r--r-- usr/share/icons/hicolor/scalable/mimetypes/application-x-quorvel-game.svg"
    echo "-rw-r--r-- usr/share/applications/org.quorvel.Quorvel.desktop"
    echo "-rw-r--r-- usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml"
    echo "-rw-r--r-- usr/share/mime/packages/quorvel-mime.xml"
    echo "-rw-r--r-- usr/share/doc/quorvel/copyright"
    echo "-rw-r--r-- usr/share/doc/quorvel/changelog.Debian.gz"
    echo "-rw-r--r-- usr/share/lintian/overrides/quorvel"
} | sort > "$expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $6 }' | sort > "$work/contents"
diff -u "$expected" "$work/contents" || fail "the package holds other files than expected"
if dpkg-deb -c "$deb" | awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' | grep .; then
    fail "files not owned by root or folders not 0755"
fi

# Debian's checks, with the explanation of any finding.
lintian --fail-on error,warning --info "$deb" || fail "lintian"

# The install command of docs/installing.md, simulated: apt finds every dependency on this system.
(cd "$work/out" && apt-get install --simulate ./quorvel_*.deb) > "$work/apt.log" 2>&1 ||
    fail "apt-get: $(cat "$work/apt.log")"
grep -qE "^Inst quorvel \(${version}-1 |quorvel is already the newest version" "$work/apt.log" ||
    fail "apt-get would not install it: $(cat "$work/apt.log")"

# The package unpacked as dpkg would install it.
root="$work/root"
dpkg -x "$deb" "$root"
for program in quorvel quorvel-engine; do
    file "$root/usr/games/$program" | grep -q ', stripped' ||
        fail "not stripped: $(file "$root/usr/games/$program")"
done
for size in 16 22 24 32 48 64 128 256; do
    for icon in "$root"/usr/share/icons/hicolor/${size}x${size}/*/*.png; do
        file "$icon" | grep -q ": PNG image data, $size x $size," || fail "$(file "$icon")"
    done
done
gzip -dc "$root/usr/share/doc/quorvel/changelog.Debian.gz" |
    grep -q "^quorvel (${version}-1) " || fail "the changelog does not name ${version}-1"

# The programs started from the unpacked package, with no display for the game: its
# libraries load and its command line answers.
cd "$work"
[[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/quorvel" --version)" == "quorvel $version" ]] ||
    fail "quorvel --version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/quorvel" --help |
    grep -q '^Usage: quorvel ' || fail "quorvel --help"
# Started as the desktop starts it: the entry's command, with the unpacked tree in place of
# /usr, on the offscreen platform, with the user's folders kept away from this machine's.
# The launcher makes the data folder and puts the default files there, so the game starts
# with no message; it is still running when it is stopped, as it waits for the user.
entry="$root/usr/share/applications/org.quorvel.Quorvel.desktop"
[[ "$(sed -n 's/^Exec=//p' "$entry")" == "/usr/games/quorvel-launcher %F" ]] ||
    fail "the desktop entry starts: $(grep '^Exec=' "$entry")"
[[ "$(sed -n 's/^TryExec=//p' "$entry")" == /usr/games/quorvel-launcher ]] ||
    fail "the desktop entry tries: $(grep '^TryExec=' "$entry")"
mkdir -p "$work/home"
status=0
(cd "$work/home" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    XDG_CONFIG_HOME="$work/home/config" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$root/usr/games/quorvel-launcher") > "$work/game.log" 2>&1 || status=$?
[[ $status -eq 124 ]] || fail "the game ended with $status at start: $(cat "$work/game.log")"
for file in quorvel.ini history.nfo; do
    [[ -s "$work/home/data/Quorvel/Data/$file" ]] || fail "no $file in the user's data folder"
done
[[ "$("$root/usr/games/quorvel-engine" --version)" == "quorvel-engine $version" ]] ||
    fail "quorvel-engine --version"
answers=$(printf 'ABOUT\r\nEND\nSTART 15\n' | "$root/usr/games/quorvel-engine") || fail "quorvel-engine ended with $?"
[[ "$answers" == "name=\"Quorvel\", version=\"$version\","* && $(wc -l <<< "$answers") -eq 1 ]] ||
    fail "quorvel-engine answered: $answers"
echo "PASS: $(basename "$deb")"
