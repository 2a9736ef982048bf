#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks what it holds and declares:
# exactly the installed files under /usr, owned by root, with the right modes;
# the launcher pointing at the packaged paths; and dependencies that
# dpkg-shlibdeps computed from the program, plus what the game loads by name.
# Usage: package-test.sh BUILD-FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
packages=("$work"/out/quintumble_*.deb)
check "one package named quintumble_VERSION_ARCH.deb" test "${#packages[@]}" -eq 1 -a -f "${packages[0]}"
deb=${packages[0]}
check "the file name carries the host architecture" \
    test "$(basename "$deb")" = "quintumble_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb"

# The control fields.
check "the package is quintumble" test "$(dpkg-deb -f "$deb" Package)" = quintumble
check "the maintainer" \
    test "$(dpkg-deb -f "$deb" Maintainer)" = "Quintumble developers <quintumble@users.noreply.example>"
check "a games package" test "$(dpkg-deb -f "$deb" Section)" = games
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() { tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$1"; }
# What the game loads by name rather than links to.
for package in qt6-qpa-plugins fonts-dejavu-core fonts-liberation2; do
    check "depends on $package ($depends)" depends_on "$package"
done
check "library dependencies carry minimum versions from dpkg-shlibdeps" \
    grep -Eq 'libqt6widgets6 \(>= [0-9]' <<<"$depends"

# The contents: exactly these files, all root's, launcher and program executable.
id=org.quintumble.Quintumble
expected=(
    "-rwxr-xr-x ./usr/bin/quintumble"
    "-rwxr-xr-x ./usr/libexec/quintumble/quintumble"
    "-rw-r--r-- ./usr/share/applications/$id.desktop"
    "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg"
    "-rw-r--r-- ./usr/share/doc/quintumble/copyright"
)
for size in 16 24 32 48 64 128 256 512; do
    expected+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for name in dice1 dice2 dice3 dice4 dice5 dice6 dice1sel dice2sel dice3sel dice4sel dice5sel \
    dice6sel emptysquare; do
    expected+=("-rw-r--r-- ./usr/share/quintumble/$name.bmp")
done
expected+=("-rw-r--r-- ./usr/share/quintumble/rolldice.wav" "-rw-r--r-- ./usr/share/quintumble/dropdice.wav")
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ {print $1, $6}' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
check "the package holds exactly the expected files: $(diff "$work/expected" "$work/files" | tr '\n' ' ')" \
    cmp -s "$work/expected" "$work/files"
check "everything belongs to root" test -z "$(awk '$2 != "root/root"' "$work/contents")"
check "folders are open to read" test -z "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/contents")"

# What the package unpacks to: a launcher for the packaged paths and a stripped program.
dpkg-deb -x "$deb" "$work/tree"
launcher="$work/tree/usr/bin/quintumble"
check "the launcher looks for the faces in /usr/share/quintumble" \
    grep -qx "assets='/usr/share/quintumble'" "$launcher"
check "the launcher starts /usr/libexec/quintumble/quintumble" \
    grep -qx "game='/usr/libexec/quintumble/quintumble'" "$launcher"
check "the launcher is a POSIX shell script" test "$(head -n 1 "$launcher")" = "#!/bin/sh"
check "the launcher parses" sh -n "$launcher"
check "the program is stripped" \
    grep -q ', stripped' <<<"$(file "$work/tree/usr/libexec/quintumble/quintumble")"
# Every library the program links to comes from a package that it depends on.
program="$work/tree/usr/libexec/quintumble/quintumble"
needed=$(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}')
check "the program links to libraries" test -n "$needed"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in $needed; do
    owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -n 1 | cut -d: -f1)
    check "$library comes from a package ($owner) the package depends on" depends_on "$owner"
done
check "the faces are the build's" \
    cmp -s "$work/tree/usr/share/quintumble/dice6.bmp" "$build/data/dice6.bmp"

finish
