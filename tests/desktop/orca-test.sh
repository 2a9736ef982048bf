#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind player hears: the real Orca screen reader, with speech-dispatcher and
# espeak-ng, follows a short game played by keys and by the screen reader's own commands
# (orca_player.py walks the steps and checks what Orca said at each), once in English and
# once in German. Orca speaks only for the active window, so a window manager runs on
# the X server; Orca, the accessibility bus and speech-dispatcher live on a session bus
# of this test's own, and every utterance is read from Orca's debug log.
# Usage: orca-test.sh BUILD_DIR [LANGUAGE...] (English and German unless told); with
# QUINTUMBLE_KEEP_ORCA_LOG=FILE set, Orca's whole debug log is kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} != --inside ]]; then
    build=$(cd "$1" && pwd)
    shift
    missing=()
    for tool in Xvfb openbox xdotool faketime dbus-run-session gsettings orca speech-dispatcher \
        script pgrep; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
    compgen -G "/usr/lib/*/speech-dispatcher-modules/sd_espeak-ng" >/dev/null ||
        compgen -G "/usr/lib/speech-dispatcher-modules/sd_espeak-ng" >/dev/null ||
        missing+=(speech-dispatcher-espeak-ng)
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
    if [[ ${#missing[@]} -gt 0 ]]; then
        # A developer without a screen reader may pass over this test; CI may not.
        if [[ ${CI:-} == true ]]; then
            echo "FAIL: not installed: ${missing[*]} (scripts/install-deps --test)"
            exit 1
        fi
        echo "SKIP: not installed: ${missing[*]} (scripts/install-deps --test)"
        exit 77
    fi
    exec dbus-run-session -- bash "$0" --inside "$build" "$@"
fi
build=$2
shift 2
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(en de)

work=$(mktemp -d)
pids=()
# Each of ours in turn, the last started first; one that does not end on a TERM within a
# few seconds (Orca can wait on speech that never ends) is killed.
# shellcheck disable=SC2317 # run by the EXIT trap
stop() {
    local pid=$1 ours
    mapfile -t ours < <(echo "$pid"; pgrep -P "$pid" 2>/dev/null || true)
    kill "${ours[@]}" 2>/dev/null || true
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "${ours[@]}" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[$i]}"
    done
    [[ -n ${QUINTUMBLE_KEEP_ORCA_LOG:-} ]] && cp "$work/orca-debug.log" "$QUINTUMBLE_KEEP_ORCA_LOG"
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speechd-log"
export TZ=UTC SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_ACCESSIBILITY NO_AT_BRIDGE LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# In a sanitizer build: faketime is preloaded ahead of the sanitizer's runtime,
# and the bus library's buffers are not ours to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
sleep 1
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
# speech-dispatcher is started by Orca as it needs it, and ends by itself a few seconds
# after its last client has gone.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speechd-log"
Timeout 3
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
# Orca's debug log, whose "SPEECH OUTPUT:" entries are what it said. Python holds a file's
# lines back until a few kilobytes have gathered, and only a terminal gets each line as it
# is written: so Orca writes its log to a terminal of script's, which copies it to the file
# at once, and the player can wait for what Orca says at each step.
export ORCA_SPEECH_LOG=$work/orca-debug.log
script --quiet --flush --command "orca --replace --debug-file=/dev/tty" "$ORCA_SPEECH_LOG" \
    >"$work/orca.log" 2>&1 </dev/null &
pids+=($!)
for _ in $(seq 60); do
    grep -q "SPEECH OUTPUT" "$ORCA_SPEECH_LOG" 2>/dev/null && break
    sleep 0.5
done
grep -q "SPEECH OUTPUT" "$ORCA_SPEECH_LOG" 2>/dev/null ||
    { echo "FAIL: Orca did not start speaking"; tail -20 "$work/orca.log"; exit 1; }

# The rolls at this second are 6, 4, 3, 2, 5, and the clock stands still.
frozen='2024-01-01 00:00:23'
status=0
for language in "${languages[@]}"; do
    echo "== the game in '$language', as Orca said it"
    folder=$work/game-$language
    mkdir -p "$folder"
    cp "$build"/data/*.bmp "$build"/data/*.wav "$folder"/
    (cd "$folder" && /usr/bin/python3 "$here/orca_player.py" "$language" \
        faketime --exclude-monotonic -f "$frozen" "$build/app/quintumble") || status=1
done
exit $status
