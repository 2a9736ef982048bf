#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# play.sh's choice of sound driver, against a build folder that is built already: where the
# game's sound device cannot be opened it says so in one line and starts the game on SDL's dummy
# driver; where it can, it says nothing and starts the game as it was asked to.
# Usage: play-fallback-test.sh SOURCE-FOLDER BUILD-FOLDER
set -euo pipefail

source_dir=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
game_pid=
cleanup() {
    [[ -z $game_pid ]] || kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../desktop/checks.sh
source "$source_dir/tests/desktop/checks.sh"

game=$(readlink -f "$build/app/quintumble")

# Runs play.sh with the given environment until it has become the game, then ends the game.
# Leaves what play.sh printed in $work/said and the game's SDL_AUDIODRIVER in $work/driver.
play() {
    : >"$work/driver"
    env "$@" QT_QPA_PLATFORM=offscreen "$source_dir/play.sh" --no-build --build-dir "$build" >"$work/said" 2>&1 &
    game_pid=$!
    local _
    for _ in $(seq 600); do
        if [[ $(readlink "/proc/$game_pid/exe" 2>/dev/null) == "$game" ]]; then
            # The environment the game was started with, as the kernel keeps it.
            tr '\0' '\n' <"/proc/$game_pid/environ" | sed -n 's/^SDL_AUDIODRIVER=//p' >"$work/driver"
            break
        fi
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# What play.sh printed before it became the game: the game's own output follows it in the same
# file (SDL's disk driver announces itself, for one).
said_by_play() { grep 'play\.sh' "$work/said" || true; }

# Where the device cannot be opened: one line, first, with SDL's reason, and the game on the
# dummy driver.
expect_fallback() { # expect_fallback WHAT REASON ENVIRONMENT...
    local what=$1 reason=$2
    shift 2
    play "$@"
    local line
    line=$(said_by_play)
    check "$what: the game starts on the dummy driver (it got '$(cat "$work/driver")')" \
        test "$(cat "$work/driver")" = dummy
    check "$what: play.sh says so in one line, before anything else: $(cat "$work/said")" \
        test "$(wc -l <<<"$line")" -eq 1 -a -n "$line" -a "$(head -n 1 "$work/said")" = "$line"
    check "$what: the line gives SDL's reason ($reason)" grep -qF "$reason" <<<"$line"
    check "$what: the line says the game starts without sound" grep -q "without sound" <<<"$line"
}
expect_fallback "a driver that does not start" no-such-driver SDL_AUDIODRIVER=no-such-driver
expect_fallback "a device that does not open" "$work/missing/heard.raw" \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/missing/heard.raw"

# A device that opens: the game keeps the driver it was given, and play.sh says nothing.
play SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw"
check "working device: the game keeps its driver (it got '$(cat "$work/driver")')" \
    test "$(cat "$work/driver")" = disk
check "working device: play.sh says nothing: $(said_by_play)" test -z "$(said_by_play)"

finish
