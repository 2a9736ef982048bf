#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed launcher: it prepares each player's data folder, keeps the best
# score through upgrades, refuses folders that are not the player's own, and
# starts the game inside the folder. The game is replaced here by a stand-in
# that records where and how it was started; the real one runs in
# installed-game-test.sh. The ways it was once broken are one table at the end.
# Usage: launcher-test.sh BUILD-FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A prefix with a space and a quote in it.
prefix="$work/pre fix's"
cmake --install "$build" --component quintumble --prefix "$prefix" >/dev/null
launcher="$prefix/games/quintumble"
share="$prefix/share/games/quintumble"
record="$work/record"
copies=.quintumble-copies
cat >"$prefix/lib/games/quintumble/quintumble" <<'EOF'
#!/bin/sh
{ pwd; printf '%s\n' "$@"; } >"$QUINTUMBLE_TEST_RECORD"
EOF

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# Runs the launcher for a player with a given HOME (and optionally
# XDG_DATA_HOME) in a clean environment; its status is in $status.
play() { # play HOME [XDG_DATA_HOME]
    rm -f "$record"
    local environment=(HOME="$1" PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$record")
    [[ $# -ge 2 ]] && environment+=(XDG_DATA_HOME="$2")
    status=0
    (umask 022 && env -i "${environment[@]}" "$launcher" --first "second arg") \
        >"$work/out" 2>&1 || status=$?
}
started_in() { [[ -f "$record" && "$(head -n 1 "$record")" == "$1" ]]; }
not_started() { [[ ! -e "$record" ]]; }
mode_of() { stat -c %a "$1"; }
assets=$(ls "$share")
check "the install holds the 15 faces and sounds" test "$(echo "$assets" | wc -l)" -eq 15
stocked() { # every asset there and equal to the installed one
    local folder=$1 name
    for name in $assets; do
        cmp -s "$share/$name" "$folder/$name" || return 1
    done
}

# A first start: the folders are made private, the assets copied, the game
# started there with its arguments, and no best score written.
home="$work/home of \"first\" player"
mkdir "$home"
folder="$home/.local/share/quintumble"
play "$home"
check "first start succeeds: $(cat "$work/out")" test "$status" -eq 0
check "first start runs the game in the data folder" started_in "$folder"
check "the game gets the launcher's arguments" \
    test "$(tail -n +2 "$record" | tr '\n' '|')" = "--first|second arg|"
check "first start stocks the folder" stocked "$folder"
check "the data folder is private" test "$(mode_of "$folder")" = 700
check "new parent folders are private" test "$(mode_of "$home/.local")" = 700
check "no best score is made up" test ! -e "$folder/technical.dat"
check "nothing but the assets and the record of their copies" \
    test "$(ls -A "$folder" | sort | tr '\n' ' ')" = "$( (echo "$assets"; echo $copies) | sort | tr '\n' ' ')"

# An upgrade changes an asset; the player lost another and added a file of
# their own. The best score is not touched, not even its time stamp.
printf '250\r\n' >"$folder/technical.dat"
touch -d '2001-02-03 04:05:06' "$folder/technical.dat"
before=$(stat -c '%i %Y %s' "$folder/technical.dat")
untouched=$(stat -c '%i %Y %s' "$folder/dice6.bmp")
printf 'a newer face' >"$share/dice3.bmp"
touch -d '2030-01-01' "$share/dice6.bmp" # reinstalled with the same content
printf 'never shipped' >"$share/technical.dat"
rm "$folder/dice5.bmp"
echo mine >"$folder/notes.txt"
play "$home"
check "the upgrade start succeeds" test "$status" -eq 0
check "a changed asset is refreshed and a lost one restored" stocked "$folder"
check "the best score keeps its content" test "$(cat "$folder/technical.dat")" = $'250\r'
check "the best score file is never rewritten" \
    test "$(stat -c '%i %Y %s' "$folder/technical.dat")" = "$before"
check "the player's own files stay" test "$(cat "$folder/notes.txt")" = mine
check "an asset whose content did not change is not copied again" \
    test "$(stat -c '%i %Y %s' "$folder/dice6.bmp")" = "$untouched"
check "no copy is left half-way" test -z "$(find "$folder" -name '.*' ! -name $copies)"
rm "$share/technical.dat"

# A second player on the same machine has a folder and a best score of their own.
home2="$work/second"
mkdir "$home2"
play "$home2"
check "the second player's game runs in their folder" \
    started_in "$home2/.local/share/quintumble"
check "the second player has no best score of the first" \
    test ! -e "$home2/.local/share/quintumble/technical.dat"
check "the first player's best score stays" test "$(cat "$folder/technical.dat")" = $'250\r'

# XDG_DATA_HOME is honoured when absolute and ignored when relative.
home3="$work/third"
mkdir "$home3"
play "$home3" "$work/data home"
check "an absolute XDG_DATA_HOME holds the folder" started_in "$work/data home/quintumble"
play "$home3" "relative/data"
check "a relative XDG_DATA_HOME is ignored" started_in "$home3/.local/share/quintumble"

# A link planted in place of an asset is replaced, and what it pointed to is left alone.
echo precious >"$work/victim"
ln -sf "$work/victim" "$folder/dice1.bmp"
play "$home"
check "a planted asset link is replaced by the file" \
    test ! -L "$folder/dice1.bmp" -a -f "$folder/dice1.bmp"
check "the link's target is untouched" test "$(cat "$work/victim")" = precious

# A data folder that leads into someone else's space is refused, and nothing
# is written there.
if [[ $(id -u) -eq 0 ]]; then
    stranger="$work/stranger"
    mkdir "$stranger"
    chown nobody "$stranger"
else
    stranger=/usr/share # belongs to root
fi
home4="$work/fourth"
mkdir -p "$home4/.local/share"
ln -s "$stranger" "$home4/.local/share/quintumble"
before=$(ls -A "$stranger" | wc -l)
play "$home4"
check "a link to someone else's folder is refused" test "$status" -ne 0
check "the refused game is not started" not_started
check "nothing is written into someone else's folder" \
    test "$(ls -A "$stranger" | wc -l)" -eq "$before"
check "the refusal says why" grep -q "belongs to someone else" "$work/out"

# A link of the player's own to a folder of their own is fine.
mkdir "$work/elsewhere"
rm "$home4/.local/share/quintumble"
ln -s "$work/elsewhere" "$home4/.local/share/quintumble"
play "$home4"
check "a link to the player's own folder is followed" test "$status" -eq 0
check "the game runs through the player's link" \
    started_in "$home4/.local/share/quintumble"
check "the folder behind the link is stocked" stocked "$work/elsewhere"

# A folder that anyone may write in is refused.
chmod 0777 "$work/elsewhere"
play "$home4"
check "a folder others can write in is refused" test "$status" -ne 0
check "the game is not started from it" not_started

# A file where the folder should be, or no HOME at all, stops the launcher.
home5="$work/fifth"
mkdir -p "$home5/.local/share"
echo oops >"$home5/.local/share/quintumble"
play "$home5"
check "a file in place of the folder is refused" test "$status" -ne 0
check "the file is left as it was" test "$(cat "$home5/.local/share/quintumble")" = oops
status=0
env -i PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$record" "$launcher" >"$work/out" 2>&1 ||
    status=$?
check "no HOME is refused" test "$status" -ne 0

# --help and --version are answered by the launcher itself: the game does not
# start and no data folder is made.
home6="$work/sixth"
mkdir "$home6"
for option in --help --version; do
    rm -f "$record"
    status=0
    env -i HOME="$home6" PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$record" "$launcher" "$option" \
        >"$work/out" 2>&1 || status=$?
    check "$option succeeds" test "$status" -eq 0
    check "$option does not start the game" not_started
    check "$option makes no data folder" test -z "$(ls -A "$home6")"
    case $option in
    --help) check "--help says how to use it" grep -q '^Usage: quintumble' "$work/out" ;;
    --version) check "--version names the version" grep -Eqx 'quintumble [0-9]+\.[0-9]+\.[0-9]+' "$work/out" ;;
    esac
done

# The ways the launcher was once broken, one row each. A row prints what it saw.
victim="$work/victim of a plant"
fresh_player() { # a new HOME with a stocked data folder; sets $home and $folder
    home=$(mktemp -d "$work/player.XXXXXX")
    folder="$home/.local/share/quintumble"
    play "$home"
    [[ $status -eq 0 ]] && stocked "$folder"
}

# A folder that the player's group can write in: any member could plant or
# replace files there, so it is refused like one that everyone can write in.
row_group_writable_folder_refused() {
    fresh_player || { seen="the first start failed: $(cat "$work/out")"; return 1; }
    chmod 0770 "$folder"
    play "$home"
    seen="status $status, $(not_started && echo "game not started" || echo "game started"): $(head -c 200 "$work/out")"
    [[ $status -ne 0 ]] && not_started && grep -q "can be written by other users" "$work/out"
}

# Links planted under every name the launcher has or might write through,
# again and again while it copies all 15 files on each of 10 starts: what the
# links point to is never written.
row_planted_names_never_written_through() {
    fresh_player || { seen="the first start failed: $(cat "$work/out")"; return 1; }
    printf 'precious\n' >"$victim"
    cp "$victim" "$work/precious"
    chmod 600 "$victim"
    rm -f "$work/stop"
    python3 - "$folder" "$victim" "$work/stop" $assets <<'PLANT' &
import os, sys
folder, victim, stop, names = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
fixed = ["." + name + ".new" for name in names] + [".quintumble-copies"]
while not os.path.exists(stop):
    try:
        hidden = [n for n in os.listdir(folder) if n.startswith(".")]
    except OSError:
        hidden = []
    for name in fixed + hidden:
        path = os.path.join(folder, name)
        try:
            if not os.path.islink(path):
                os.unlink(path)
        except OSError:
            pass
        try:
            os.symlink(victim, path)
        except OSError:
            pass
PLANT
    local planter=$! starts=0 broke=0
    for starts in $(seq 10); do
        for name in $assets; do rm -f "$folder/$name"; done
        play "$home"
        cmp -s "$victim" "$work/precious" || { broke=$starts; break; }
    done
    touch "$work/stop"
    wait "$planter"
    if [[ $broke -ne 0 ]]; then
        seen="the planted link's target was overwritten at start $broke"
        return 1
    fi
    seen="10 starts, the target untouched (mode $(stat -c %a "$victim"))"
    cmp -s "$victim" "$work/precious" && [[ $(stat -c %a "$victim") == 600 ]]
}

# The player's own picture stays theirs, also when an upgrade changes the
# installed one; a face the player left alone is refreshed by the upgrade.
row_players_own_file_kept() {
    fresh_player || { seen="the first start failed: $(cat "$work/out")"; return 1; }
    printf 'my own art' >"$folder/dice2.bmp"
    play "$home"
    local after_start after_upgrade refreshed
    after_start=$(tr -d "\0" <"$folder/dice2.bmp")
    cp "$share/dice2.bmp" "$work/dice2.bmp" && cp "$share/dice4.bmp" "$work/dice4.bmp"
    printf 'upgraded two' >"$share/dice2.bmp"
    printf 'upgraded four' >"$share/dice4.bmp"
    play "$home"
    after_upgrade=$(cat "$folder/dice2.bmp")
    refreshed=$(cat "$folder/dice4.bmp")
    cp "$work/dice2.bmp" "$share/dice2.bmp" && cp "$work/dice4.bmp" "$share/dice4.bmp"
    seen="after a start: '$(head -c 16 <<<"$after_start" | tr -c '[:alnum:] ' .)', after an upgrade: '$(head -c 16 <<<"$after_upgrade" | tr -c '[:alnum:] ' .)', an untouched face: '$(head -c 16 <<<"$refreshed" | tr -c '[:alnum:] ' .)'"
    [[ $after_start == "my own art" && $after_upgrade == "my own art" && $refreshed == "upgraded four" ]]
}

# Two first starts at the same moment, 10 times: both start the game, and the
# folder is stocked.
row_two_first_starts_at_once() {
    local try failed=0 first=
    for try in $(seq 10); do
        local h="$work/together$try" a=0 b=0
        mkdir "$h"
        (umask 022 && env -i HOME="$h" PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$h.a" "$launcher") \
            >"$h.outa" 2>&1 &
        local pa=$!
        (umask 022 && env -i HOME="$h" PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$h.b" "$launcher") \
            >"$h.outb" 2>&1 &
        local pb=$!
        wait "$pa" || a=$?
        wait "$pb" || b=$?
        if [[ $a -ne 0 || $b -ne 0 || ! -f $h.a || ! -f $h.b ]] || ! stocked "$h/.local/share/quintumble"; then
            failed=$((failed + 1))
            [[ -n $first ]] || first=$(cat "$h.outa" "$h.outb" | head -c 200)
        fi
    done
    seen="$failed of 10 tries failed${first:+: $first}"
    [[ $failed -eq 0 ]]
}

for row in group_writable_folder_refused planted_names_never_written_through \
    players_own_file_kept two_first_starts_at_once; do
    seen=
    if "row_$row"; then
        echo "row $row: ok: $seen"
        passes=$((passes + 1))
    else
        echo "FAIL: row $row: $seen"
        failures=$((failures + 1))
    fi
done

finish
