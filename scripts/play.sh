#!/usr/bin/env bash
# Sets up, builds and starts Quorvel from this checkout. Installs the missing Debian packages
# first (see install-deps.sh). The game keeps its settings and statistics in the folder
# "Quorvel/Data" found from its working directory, so it is started from run/Quorvel here;
# that data folder is created, and seeded with the files the game writes on its defaults so
# that a first start finds them.
#
# Environment, both optional (relative paths are taken from the caller's folder):
#   QUORVEL_BUILD_DIR  the build folder, by default build/release of this checkout. One made
#                      earlier keeps its own options; a new one is configured for Release.
#   QUORVEL_RUN_DIR    the folder that holds the game's Quorvel folder, by default run/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m -- "${QUORVEL_BUILD_DIR:-$top/build/release}")
run=$(realpath -m -- "${QUORVEL_RUN_DIR:-$top/run}")
cd "$top"

bash scripts/install-deps.sh
if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build"
else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF
fi
cmake --build "$build"

workdir="$run/Quorvel"
mkdir -p "$workdir"
# The game takes its working directory up to the first "Quorvel" and appends "/Quorvel/Data/".
data="${workdir%%Quorvel*}Quorvel/Data"
mkdir -p "$data"
"$build/bin/quorvel" --write-default-data "$data"
cd "$workdir"
exec "$build/bin/quorvel" "$@"
