#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game twice, as shipped and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test against both builds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps --test

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" --timeout 600
}

echo "== Release build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== Sanitizer build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DQUINTUMBLE_SANITIZE=ON -DQUINTUMBLE_BENCH=OFF
