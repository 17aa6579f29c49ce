#!/usr/bin/env bash
# Installs the missing Debian packages (see install-deps.sh), then builds every test with
# warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer, and runs them all with
# CTest.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/install-deps.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQUORVEL_WERROR=ON -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=ON
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
