#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvel need, when any is
# missing. As root it runs apt-get itself; otherwise it prints the one line to run.
set -euo pipefail

# libxkbcommon-dev is not needed to build, but Qt's CMake files look for it and report it
# missing on every configure.
packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-l10n-tools libxkbcommon-dev libgtest-dev libbenchmark-dev
    fonts-dejavu-core xvfb xauth xdotool x11-utils imagemagick
    librsvg2-bin
    desktop-file-utils appstream shared-mime-info man-db
    dpkg-dev fakeroot file lintian
    dbus at-spi2-core python3-pyatspi python3-dbus
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
    echo "Quorvel needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo sh -c '$line'" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
