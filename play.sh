#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and starts it in the folder that holds its pictures and sounds. Where the game
# could not open a sound device (no sound server, as over ssh -X, in many remote desktops and in
# containers), it says so in one line and starts the game silently on SDL's dummy driver.
#
#   ./play.sh [--build-dir DIR] [--no-build]
#
# --build-dir: the build folder (build); --no-build: start what is built there, installing and
# building nothing.
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
build=1
while [[ $# -gt 0 ]]; do
    case $1 in
    --build-dir) build_dir=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    *) echo "play.sh: unknown option $1 (usage: ./play.sh [--build-dir DIR] [--no-build])" >&2; exit 2 ;;
    esac
done

if [[ $build -eq 1 ]]; then
    scripts/install-deps
    # A folder that was configured before (by test.sh, say) keeps its settings; a new one is
    # configured for the game alone, which needs none of the test tools.
    if [[ ! -f $build_dir/build.ninja ]]; then
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    fi
    cmake --build "$build_dir" --target quintumble quintumble_assets quintumble_sound_probe
fi

cd "$build_dir/data"
# The probe opens the device with the game's own calls and the same environment, so a driver the
# player chose with SDL_AUDIODRIVER is what it tries. What the sound libraries print while they
# fail is not for the player.
if ! reason=$(../app/quintumble_sound_probe 2>/dev/null); then
    echo "play.sh: no sound device can be opened (${reason:-no reason given}), so the game starts without sound (SDL_AUDIODRIVER=dummy)."
    export SDL_AUDIODRIVER=dummy
fi
exec ../app/quintumble
