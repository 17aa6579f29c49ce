#!/usr/bin/env bash
# Sets up, builds and starts Quorvel from this checkout. The game keeps its settings and
# statistics in the folder "Quorvel/Data" found from its working directory, so it is started
# from run/Quorvel here and that data folder is created once.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF
cmake --build build/release

workdir="$top/run/Quorvel"
mkdir -p "$workdir"
# The game takes its working directory up to the first "Quorvel" and appends "/Quorvel/Data/".
prefix="${workdir%%Quorvel*}"
mkdir -p "${prefix}/Quorvel/Data"
cd "$workdir"
exec "$top/build/release/quorvel" "$@"
