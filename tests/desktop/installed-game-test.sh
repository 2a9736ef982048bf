#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build under a temporary root, checks the installed desktop files,
# and starts the game the way the desktop menu does (the Exec line of the
# installed launcher entry, found on PATH) on a real X server, for a player
# with a fresh HOME: the data folder is prepared and the window appears.
# Usage: installed-game-test.sh BUILD-FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
xvfb=
game=
cleanup() {
    if [[ -n "$game" ]]; then
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

root="$work/root dir"
prefix="$root/usr"
cmake --install "$build" --component quintumble --prefix "$prefix" >/dev/null
id=org.quintumble.Quintumble
entry="$prefix/share/applications/$id.desktop"

# The installed entry and metainfo, checked together: the metainfo's launchable
# must name the installed entry, and the entry's icon must be in the theme.
check "the installed launcher entry is valid" desktop-file-validate "$entry"
check "the installed metainfo is valid with its launcher entry" \
    appstreamcli validate-tree --no-net --strict "$root"
icon=$(sed -n 's/^Icon=//p' "$entry")
check "the entry's icon is the application id" test "$icon" = "$id"
for size in 16 24 32 48 64 128 256 512; do
    check "a ${size}x${size} icon is installed" \
        test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
done
check "a scalable icon is installed" test -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
check "the entry is in the game menus" grep -qx 'Categories=Game;BoardGame;' "$entry"

# A real X server on a free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
display=":$(head -n 1 "$work/display")"

# What the menu runs: the Exec line, with the installed games folder on PATH.
command=$(sed -n 's/^Exec=//p' "$entry")
home="$work/home of player"
mkdir "$home"
folder="$home/.local/share/quintumble"
# The Exec line is split into words, as the menu splits it.
# shellcheck disable=SC2086
env -i HOME="$home" DISPLAY="$display" PATH="$prefix/games:/usr/bin:/bin" \
    SDL_AUDIODRIVER=dummy $command >"$work/game.log" 2>&1 &
game=$!

window=$(DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1 || true)
check "the main window appears: $(cat "$work/game.log")" test -n "$window"
if [[ -n "$window" ]]; then
    check "the window has the game's caption" \
        test "$(DISPLAY="$display" xdotool getwindowname "$window")" = "Quintumble v1.0 for Windows"
    # Window managers tie the window to its launcher entry by its class.
    class=$(DISPLAY="$display" xprop -id "$window" WM_CLASS)
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
    check "the window class ($class) matches StartupWMClass" \
        grep -q "\"$wmclass\"\$" <<<"$class"
    check "the window carries its icon" \
        bash -c "DISPLAY='$display' xprop -id '$window' _NET_WM_ICON | grep -q 'Icon (32 x 32)'"
    # The navy board is on the screen, right of the pile and below the rows' slots.
    eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$window")"
    DISPLAY="$display" import -window root "$work/screen.png"
    if [[ -n "${QUINTUMBLE_KEEP_SCREENSHOT:-}" ]]; then cp "$work/screen.png" "$QUINTUMBLE_KEEP_SCREENSHOT"; fi
    check "the board is drawn" \
        test "$(convert "$work/screen.png" -crop "1x1+$((X + 680))+$((Y + 300))" \
            -format '%[pixel:p{0,0}]' info:)" \
        = "srgb(0,0,128)"
fi

# The launcher prepared the data folder and started the game in it.
check "the data folder exists and is private" test "$(stat -c %a "$folder")" = 700
for asset in "$prefix/share/games/quintumble"/*; do
    check "${asset##*/} is in the data folder" cmp -s "$asset" "$folder/${asset##*/}"
done
check "the game runs in the data folder" test "$(readlink "/proc/$game/cwd")" = "$folder"
check "the game is the installed program" \
    test "$(readlink "/proc/$game/exe")" = "$prefix/lib/games/quintumble/quintumble"

finish
