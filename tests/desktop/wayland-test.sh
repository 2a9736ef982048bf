#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed game on a real Wayland compositor, weston on its headless
# backend, started as a player starts it: the quintumble command, with
# WAYLAND_DISPLAY set and neither DISPLAY nor QT_QPA_PLATFORM. A screen-reader
# client (wayland-play.py) checks that it runs natively with its designed
# layout inside the window and plays one whole game through the game's
# accessibility actions, since no tool moves a pointer on Wayland. The game
# must then end with status 0 and keep the new best. The calendar clock is
# frozen, so the dice and the game are the same every run.
# Usage: wayland-test.sh BUILD-FOLDER
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
weston=
cleanup() {
    if [[ -n "$weston" ]]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=checks.sh
source "$here/checks.sh"

prefix="$work/usr"
cmake --install "$build" --component quintumble --prefix "$prefix" >/dev/null

# The compositor, on a socket in a private runtime folder.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket=quintumble-wayland-test
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    [[ -S "$runtime/$socket" ]] && break
    sleep 0.1
done
if ! check "weston is listening: $(tail -n 3 "$work/weston.log")" test -S "$runtime/$socket"; then
    finish
fi

home="$work/home"
mkdir "$home"
# Inside a private session bus: the accessibility bus, the game, the player.
cat >"$work/session.sh" <<'SESSION'
set -u
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
bus=$!
# The sanitizer build's leak checker is told what is not ours to free.
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -n "${!name:-}" ]] && sanitizers+=("$name=${!name}")
done
# Qt's EGL integration loads Mesa's EGL library and software driver and unloads
# them again before the end; what they keep is then reported as leaked from an
# "unknown module", which no suppression can name. Loaded from the start, they
# stay, and the leak checker can tell them apart.
preload=$FAKETIME_LIBRARY
if ((${#sanitizers[@]})); then
    for library in $MESA_LIBRARIES; do
        [[ -f $library ]] && preload="$preload:$library"
    done
fi
# The clock is frozen by preloading libfaketime itself: its wrapper command
# would fork, and the player needs the game's own process. Alone, the library
# makes /dev/shm/faketime_shm_PID and never removes it, and a faketime command
# later given that process number refuses to start; FAKETIME_DONT_RESET keeps
# it from making one.
env -i HOME="$HOME_DIR" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    SDL_AUDIODRIVER=dummy LANG=C.UTF-8 TZ=UTC "${sanitizers[@]}" \
    LD_PRELOAD="$preload" FAKETIME="$FROZEN" FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 \
    "$PREFIX/games/quintumble" >"$WORK/game.log" 2>&1 &
game=$!
/usr/bin/python3 "$HERE/wayland-play.py" "$game" "$(date -u -d "$FROZEN" +%s)" >"$WORK/play.log" 2>&1
played=$?
echo "$played" >"$WORK/play.status"
# File > Exit ends the game; one that hangs, or a game given up, is killed and fails.
for _ in $( ((played == 0)) && seq 300); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$game" 2>/dev/null
wait "$game"
echo "$?" >"$WORK/game.status"
kill "$bus" 2>/dev/null
wait "$bus" 2>/dev/null
exit 0
SESSION
if [[ -n "${ASAN_OPTIONS:-}${LSAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$here/wayland-lsan.supp"
fi
faketime_library=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/faketime/libfaketime.so.1
if ! check "libfaketime is installed" test -f "$faketime_library"; then
    finish
fi
# The player judges the dice and the scores by the tests' own oracle.
oracle=$build/tests/support/quintumble_oracle
if ! check "the oracle is built: $oracle" test -x "$oracle"; then
    finish
fi
libraries=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
FROZEN="2024-01-01 00:00:00" QUINTUMBLE_ORACLE="$oracle" \
    MESA_LIBRARIES="$libraries/libEGL_mesa.so.0 $libraries/dri/swrast_dri.so" \
    FAKETIME_LIBRARY="$faketime_library" WORK="$work" HERE="$here" PREFIX="$prefix" HOME_DIR="$home" RUNTIME="$runtime" SOCKET="$socket" \
    timeout 240 dbus-run-session -- bash "$work/session.sh" >"$work/session.log" 2>&1 || true

echo "The game played through its accessibility on weston:"
sed 's/^/    /' "$work/play.log" 2>/dev/null || true
check "the player played a whole game: $(tail -n 5 "$work/game.log" 2>/dev/null)" \
    test "$(cat "$work/play.status" 2>/dev/null)" = 0
check "the game ended with status 0: $(tail -n 40 "$work/game.log" 2>/dev/null)" \
    test "$(cat "$work/game.status" 2>/dev/null)" = 0
total=$(sed -n 's/^total //p' "$work/play.log" 2>/dev/null)
folder="$home/.local/share/quintumble"
if [[ -n "$total" && "$total" -gt 0 ]]; then
    check "the new best $total is kept" test "$(tr -d '\r\n' <"$folder/technical.dat")" = "$total"
else
    check "a game that beats nothing writes no best (total '$total')" test ! -e "$folder/technical.dat"
fi
finish
