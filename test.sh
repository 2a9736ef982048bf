#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game twice, as shipped and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test against both builds; then
# builds everything, tests and benchmarks included, with clang and with GCC at
# -O3, so that neither compiler stops a packager's build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps --test

jobs=$(nproc)
# Every warning stops these builds: the code is kept free of them.
developer=(-DBUILD_TESTING=ON -DQUINTUMBLE_WERROR=ON)
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "${developer[@]}" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}
run_suite() {
    build "$@"
    ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$jobs" --timeout 600
}

echo "== Release build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTUMBLE_BENCH=ON
echo "== Sanitizer build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DQUINTUMBLE_SANITIZE=ON -DQUINTUMBLE_BENCH=OFF
# The compiler is chosen when a folder is first configured.
echo "== clang Release build (built, not run)"
CC=clang CXX=clang++ build build-clang -DCMAKE_BUILD_TYPE=Release -DQUINTUMBLE_BENCH=ON
echo "== GCC Release build (built, not run)"
CC=gcc CXX=g++ build build-release -DCMAKE_BUILD_TYPE=Release -DQUINTUMBLE_BENCH=ON
