#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real screen-reader client follows a whole game over AT-SPI: an X server of
# its own, a private session bus, the accessibility bus, the game with Qt's
# AT-SPI bridge on, and screen_reader_client.py (the python3-pyatspi of Debian,
# what the Orca screen reader is built on) driving it by keys.
# Usage: screen-reader-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool faketime dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "FAIL: python3-pyatspi is not installed"; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cp "$build"/data/*.bmp "$build"/data/*.wav "$work"/
# The first roll at this second is one die of each value from 2 to 6, and the
# clock stands still, so the client can make a Straight and beat a best of 0.
frozen='2024-01-01 00:00:23'

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

export TZ=UTC SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY NO_AT_BRIDGE
# In a sanitizer build: faketime is preloaded ahead of the sanitizer's runtime,
# and the bus library's buffers are not ours to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp"

# The client judges the dice and the scores by the tests' own oracle.
export QUINTUMBLE_ORACLE=$build/tests/support/quintumble_oracle
QUINTUMBLE_FROZEN_SECONDS=$(date -u -d "$frozen" +%s)
export QUINTUMBLE_FROZEN_SECONDS
[[ -x $QUINTUMBLE_ORACLE ]] || { echo "FAIL: $QUINTUMBLE_ORACLE is not built"; exit 1; }

cd "$work"
dbus-run-session -- /usr/bin/python3 "$here/screen_reader_client.py" \
    faketime --exclude-monotonic -f "$frozen" "$build/app/quintumble"
