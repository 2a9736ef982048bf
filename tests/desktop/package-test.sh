#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks what it holds and declares:
# exactly the installed files under /usr, owned by root, with the right modes;
# the builder as its maintainer; the command answering for the packaged
# version; dependencies that dpkg-shlibdeps computed from the programs, plus
# what the game loads by name; both programs hardened as Debian hardens its
# packages; and lintian, Debian's own checker, finding no error and no warning.
# Usage: package-test.sh BUILD-FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# A package names its maintainer, who is whoever builds it; without a name and
# an address cpack stops and says what to set.
status=0
env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL cpack -G DEB --config "$build/CPackConfig.cmake" \
    -B "$work/nobody" >"$work/nobody.log" 2>&1 || status=$?
check "no maintainer, no package: $(tail -n 3 "$work/nobody.log")" \
    test "$status" -ne 0 -a -z "$(find "$work/nobody" -name '*.deb' 2>/dev/null)"
check "cpack says what to set" grep -q "set DEBFULLNAME" "$work/nobody.log"

maintainer="Pat Packager <pat@example.org>"
DEBFULLNAME="Pat Packager" DEBEMAIL="pat@example.org" \
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
packages=("$work"/out/quintumble_*.deb)
check "one package named quintumble_VERSION_ARCH.deb" test "${#packages[@]}" -eq 1 -a -f "${packages[0]}"
deb=${packages[0]}
check "the file name carries the host architecture" \
    test "$(basename "$deb")" = "quintumble_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb"

# Debian's checker, with every tag it knows; errors and warnings fail.
lintian --display-level ">=pedantic" --fail-on error,warning --tag-display-limit 0 "$deb" \
    >"$work/lintian" 2>&1 && lintian_status=0 || lintian_status=$?
echo "lintian on $(basename "$deb"):"
sed 's/^/    /' "$work/lintian"
check "lintian finds no error and no warning" test "$lintian_status" -eq 0
check "lintian reports no error or warning line" test -z "$(grep -E '^[EW]: ' "$work/lintian")"

check "the package is quintumble" test "$(dpkg-deb -f "$deb" Package)" = quintumble
check "the builder maintains the package" test "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer"
check "a games package" test "$(dpkg-deb -f "$deb" Section)" = games
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() { tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$1"; }
# What the game loads by name rather than links to.
for package in qt6-qpa-plugins fonts-dejavu-core fonts-liberation2; do
    check "depends on $package ($depends)" depends_on "$package"
done
check "library dependencies carry minimum versions from dpkg-shlibdeps" \
    grep -Eq 'libqt6widgets6 \(>= [0-9]' <<<"$depends"
# Without Qt's Wayland plugin the game falls back to XWayland, or fails without it; without
# Qt's own translations its stock words stay English. Nothing else is recommended.
recommends=$(dpkg-deb -f "$deb" Recommends)
check "recommends qt6-wayland and Qt's own translations ($recommends)" \
    test "$(tr ',' '\n' <<<"$recommends" | sed 's/^ *//; s/ .*//' | sort | paste -sd' ')" \
    = "qt6-translations-l10n qt6-wayland"

# The contents: exactly these files, all root's, launcher and program executable.
id=org.quintumble.Quintumble
expected=(
    "-rwxr-xr-x ./usr/games/quintumble"
    "-rwxr-xr-x ./usr/lib/games/quintumble/quintumble"
    "-rw-r--r-- ./usr/share/applications/$id.desktop"
    "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg"
    "-rw-r--r-- ./usr/share/doc/quintumble/copyright"
    "-rw-r--r-- ./usr/share/doc/quintumble/changelog.gz"
    "-rw-r--r-- ./usr/share/man/man6/quintumble.6.gz"
)
for size in 16 24 32 48 64 128 256 512; do
    expected+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for name in dice1 dice2 dice3 dice4 dice5 dice6 dice1sel dice2sel dice3sel dice4sel dice5sel \
    dice6sel emptysquare; do
    expected+=("-rw-r--r-- ./usr/share/games/quintumble/$name.bmp")
done
expected+=("-rw-r--r-- ./usr/share/games/quintumble/rolldice.wav" "-rw-r--r-- ./usr/share/games/quintumble/dropdice.wav")
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ {print $1, $6}' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
check "the package holds exactly the expected files: $(diff "$work/expected" "$work/files" | tr '\n' ' ')" \
    cmp -s "$work/expected" "$work/files"
check "everything belongs to root" test -z "$(awk '$2 != "root/root"' "$work/contents")"
check "folders are open to read" test -z "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/contents")"

# What the package unpacks to: the command answers for the packaged version
# without starting anything, and both programs are stripped.
dpkg-deb -x "$deb" "$work/tree"
launcher="$work/tree/usr/games/quintumble"
program="$work/tree/usr/lib/games/quintumble/quintumble"
check "the command's --version is the package's" \
    test "$(env -i "$launcher" --version)" = "quintumble $(dpkg-deb -f "$deb" Version)"
check "the command's --help names it" grep -q '^Usage: quintumble' <<<"$(env -i "$launcher" --help)"
for binary in "$launcher" "$program"; do
    check "${binary#"$work/tree"} is stripped" grep -q ', stripped' <<<"$(file "$binary")"
done
# One licence everywhere: the package's copyright file, the LICENSE file and the About notice.
check "the copyright file gives the years and the MIT licence" \
    grep -Eqx 'Copyright: 20[0-9]{2}(-20[0-9]{2})? the Quintumble developers' "$work/tree/usr/share/doc/quintumble/copyright"
check "the source's licence is MIT" test "$(head -n 1 "$(dirname "$0")/../../LICENSE")" = "MIT License"
check "the changelog is signed by the maintainer" \
    grep -q "^ -- $maintainer  " <(zcat "$work/tree/usr/share/doc/quintumble/changelog.gz")
check "the manual page has the game's name and section" \
    grep -q '^\.TH QUINTUMBLE 6 ' <(zcat "$work/tree/usr/share/man/man6/quintumble.6.gz")
# Every library the program links to comes from a package that it depends on.
needed=$(objdump -p "$program" "$launcher" | awk '$1 == "NEEDED" {print $2}' | sort -u)
check "the program links to libraries" test -n "$needed"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in $needed; do
    owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -n 1 | cut -d: -f1)
    check "$library comes from a package ($owner) the package depends on" depends_on "$owner"
done
# The hardening a Debian package carries, seen in both packaged programs.
for binary in "$program" "$launcher"; do
    name=${binary#"$work/tree"}
    dynamic=$(readelf -d "$binary")
    check "$name is a position-independent executable" \
        grep -Eq 'Type: +DYN' <<<"$(readelf -h "$binary")"
    check "$name is marked PIE" grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic"
    check "$name resolves its relocations at start-up (BIND_NOW)" \
        grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic"
    check "$name makes relocated data read-only (RELRO)" grep -q 'GNU_RELRO' <<<"$(readelf -lW "$binary")"
    check "$name is built with the stack protector" \
        grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms -W "$binary")"
done
# Few libc calls copy into a buffer whose size the compiler knows, so _FORTIFY_SOURCE may leave
# no trace in a binary; the build's own compile commands show it instead. A debugging build goes
# without: the checks need the optimiser and clash with the sanitizers.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if [[ $(cached CMAKE_BUILD_TYPE) != Debug && $(cached QUINTUMBLE_SANITIZE) != ON ]]; then
    root=$(cd "$(dirname "$0")/../.." && pwd)
    shipped="-c $root/((app|game|store|sound|ui)/[^\"/]*\\.cpp|packaging/launcher\\.c)\""
    sources=$(grep -cE "\"command\": .*$shipped" "$build/compile_commands.json" || true)
    fortified=$(grep -cE "\"command\": .* -D_FORTIFY_SOURCE=[23] .*$shipped" \
        "$build/compile_commands.json" || true)
    check "every shipped source is compiled with _FORTIFY_SOURCE ($fortified of $sources)" \
        test "$sources" -gt 0 -a "$fortified" -eq "$sources"
    check "the launcher is among them" grep -qE "\"command\": .* -D_FORTIFY_SOURCE=[23] .*-c $root/packaging/launcher\\.c\"" \
        "$build/compile_commands.json"
fi
check "the faces are the build's" \
    cmp -s "$work/tree/usr/share/games/quintumble/dice6.bmp" "$build/data/dice6.bmp"

finish
