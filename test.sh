#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each build of CMakePresets.json once: the developer build and the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer), each running every test; the clang Release,
# which builds everything, the fuzzers among it, and runs the fuzzing campaigns; and a
# packager's Release with GCC at -O3, the game alone. Every warning stops these builds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps --test

# Builds and tests use every core; CMake and CTest take these from the environment.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

for preset in dev asan clang; do
    echo "== $preset"
    cmake --workflow --preset "$preset"
done
echo "== release"
# A packager's build leaves warnings as warnings; here they stop it as they stop the others. The
# compiler is chosen when a folder is first configured.
CC=gcc CXX=g++ cmake --preset release -DQUINTUMBLE_WERROR=ON
cmake --build --preset release
