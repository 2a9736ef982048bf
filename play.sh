#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and starts it in the folder that holds its pictures and sounds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quintumble quintumble_assets
cd build/data
exec ../app/quintumble
