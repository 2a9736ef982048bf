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
pwd -P >"$QUINTUMBLE_TEST_RECORD.where"
EOF

# Another user, for what a player must not be steered by: nobody when the tests
# run as root (who then needs to reach the installed launcher), else the player.
# accounts_seen is what play adds to the launcher's clean environment so that it
# sees the made-up accounts below.
runner=() accounts_seen=()
if [[ $(id -u) -eq 0 ]]; then
    chmod 711 "$work"
    other=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
    other=()
fi

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# Every Debian system lets others through its root folder; a chroot unpacked into
# a private temporary folder may not, and then each row another user plays fails
# for that alone.
if [[ $(id -u) -eq 0 ]]; then
    check "another user can run a program here (/ has mode $(stat -c %a /))" "${other[@]}" /usr/bin/true
fi

# Runs the launcher for a player with a given HOME (and optionally
# XDG_DATA_HOME) in a clean environment, through $runner when that is set;
# its status is in $status.
play() { # play HOME [XDG_DATA_HOME]
    rm -f "$record" "$record.where"
    local environment=(HOME="$1" PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$record" "${accounts_seen[@]}")
    [[ $# -ge 2 ]] && environment+=(XDG_DATA_HOME="$2")
    status=0
    (umask 022 && "${runner[@]}" env -i "${environment[@]}" "$launcher" --first "second arg") \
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
# The links name the installed files by a path without links or dots.
installed=$(realpath "$share")
linked() { # linked FOLDER NAME...: each name is a link to the installed file
    local folder=$1 name
    shift
    for name in "$@"; do
        [[ -L $folder/$name && $(readlink "$folder/$name") == "$installed/$name" ]] || return 1
    done
}

# A first start: the folders are made private, the assets linked, the game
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
# shellcheck disable=SC2086
check "the faces and sounds are links to the installed ones" linked "$folder" $assets
check "the data folder is private" test "$(mode_of "$folder")" = 700
check "new parent folders are private" test "$(mode_of "$home/.local")" = 700
check "no best score is made up" test ! -e "$folder/technical.dat"
check "nothing but the assets" \
    test "$(ls -A "$folder" | sort | tr '\n' ' ')" = "$(echo "$assets" | sort | tr '\n' ' ')"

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
check "an asset whose content did not change is left as it is" \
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
check "a planted asset link is replaced by the game's" linked "$folder" dice1.bmp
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

# --help (or -h) and --version are answered by the launcher itself: the game
# does not start and no data folder is made.
home6="$work/sixth"
mkdir "$home6"
for option in --help -h --version; do
    rm -f "$record"
    status=0
    env -i HOME="$home6" PATH=/usr/bin:/bin QUINTUMBLE_TEST_RECORD="$record" "$launcher" "$option" \
        >"$work/out" 2>&1 || status=$?
    check "$option succeeds" test "$status" -eq 0
    check "$option does not start the game" not_started
    check "$option makes no data folder" test -z "$(ls -A "$home6")"
    case $option in
    --help)
        check "--help says how to use it" grep -q '^Usage: quintumble' "$work/out"
        cp "$work/out" "$work/help"
        ;;
    -h) check "-h prints what --help prints" cmp -s "$work/out" "$work/help" ;;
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

# A data folder that its group can write in: any member could plant or replace
# files there, so it is refused like one that everyone can write in.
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
    # The player's file takes the link's place; written onto the link, it
    # would go to the installed file.
    rm "$folder/dice2.bmp"
    printf 'my own art' >"$folder/dice2.bmp"
    play "$home"
    local after_start after_upgrade refreshed deleted
    after_start=$(tr -d "\0" <"$folder/dice2.bmp")
    cp "$share/dice2.bmp" "$work/dice2.bmp" && cp "$share/dice4.bmp" "$work/dice4.bmp"
    printf 'upgraded two' >"$share/dice2.bmp"
    printf 'upgraded four' >"$share/dice4.bmp"
    play "$home"
    after_upgrade=$(cat "$folder/dice2.bmp")
    refreshed=$(cat "$folder/dice4.bmp")
    # Deleted, the player's face gives way to the game's own at the next start.
    rm "$folder/dice2.bmp"
    play "$home"
    deleted=$(tr -d "\0" <"$folder/dice2.bmp")
    cp "$work/dice2.bmp" "$share/dice2.bmp" && cp "$work/dice4.bmp" "$share/dice4.bmp"
    seen="after a start: '$(head -c 16 <<<"$after_start" | tr -c '[:alnum:] ' .)', after an upgrade: '$(head -c 16 <<<"$after_upgrade" | tr -c '[:alnum:] ' .)', an untouched face: '$(head -c 16 <<<"$refreshed" | tr -c '[:alnum:] ' .)', deleted: '$(head -c 16 <<<"$deleted" | tr -c '[:alnum:] ' .)'"
    [[ $after_start == "my own art" && $after_upgrade == "my own art" && $refreshed == "upgraded four" &&
        $deleted == "upgraded two" ]]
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

# Another user who can write in the folder that holds the data folder swaps the
# data folder with a link to another of the player's folders, over and over
# (renameat2 with RENAME_EXCHANGE), while the player starts the game 100 times:
# the game never runs in the other folder and nothing is written there.
row_swapped_folder_never_followed() {
    local base="$work/swap"
    local shared="$base/shared" secret="$base/secret" swapper swaps try inside=0 refused=0 others
    mkdir -p "$shared/quintumble" "$secret" "$base/home"
    chmod 711 "$base"
    chmod 700 "$secret" "$shared/quintumble"
    chmod 777 "$shared"
    echo mine >"$secret/diary"
    rm -f "$work/stop"
    # Debian's python3, which another user can run.
    "${other[@]}" /usr/bin/python3 - "$shared" "$secret" "$work/stop" >"$base/swaps" <<'SWAP' &
import ctypes, os, sys
shared, secret, stop = sys.argv[1:]
libc = ctypes.CDLL(None, use_errno=True)
folder, decoy = (os.path.join(shared, name).encode() for name in ("quintumble", "decoy"))
os.symlink(secret, decoy)
AT_FDCWD, RENAME_EXCHANGE = -100, 2
swaps = 0
while not os.path.exists(stop):
    for _ in range(100):
        swaps += libc.renameat2(AT_FDCWD, folder, AT_FDCWD, decoy, RENAME_EXCHANGE) == 0
print(swaps)
SWAP
    swapper=$!
    for try in $(seq 100); do
        play "$base/home" "$shared"
        if [[ -f $record.where && $(cat "$record.where") == "$(realpath "$secret")" ]]; then
            inside=$((inside + 1))
        elif [[ $status -ne 0 ]]; then
            refused=$((refused + 1))
        fi
    done
    touch "$work/stop"
    wait "$swapper"
    others=$(find "$secret" -mindepth 1 ! -name diary | wc -l)
    swaps=$(cat "$base/swaps")
    seen="${swaps:-no} swaps, 100 starts: $inside in the other folder, $refused refused ($(head -n 1 "$work/out" | head -c 160)); $others files put in the other folder"
    [[ $swaps -gt 0 && $inside -eq 0 && $others -eq 0 && $(cat "$secret/diary") == mine ]]
}

# Accounts of a made-up machine, seen by what runs through `accounts`: alice has
# a private group, as Debian gives each user, and is the only one "studio" lists;
# bob and carol share "users"; dave's own group lists bob too; no one is in
# "games", a group only a program that is set to it could act as. nss_wrapper
# answers the account look-ups from these files, so no mount is needed and the
# test also runs in a chroot whose root is no mount point.
if [[ $(id -u) -eq 0 ]]; then
    mkdir "$work/accounts"
    cat >"$work/accounts/passwd" <<'EOF'
root:x:0:0:root:/root:/bin/sh
alice:x:4240:4240::/nonexistent:/usr/sbin/nologin
bob:x:4241:4250::/nonexistent:/usr/sbin/nologin
carol:x:4242:4250::/nonexistent:/usr/sbin/nologin
dave:x:4243:4243::/nonexistent:/usr/sbin/nologin
nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin
EOF
    cat >"$work/accounts/group" <<'EOF'
root:x:0:
alice:x:4240:
users:x:4250:
dave:x:4243:bob
studio:x:4251:alice
games:x:4252:
nogroup:x:65534:
EOF
fi
# A sanitizer build's launcher would refuse a library loaded before its runtime.
made_up=(LD_PRELOAD=libnss_wrapper.so NSS_WRAPPER_PASSWD="$work/accounts/passwd"
    NSS_WRAPPER_GROUP="$work/accounts/group" ASAN_OPTIONS=verify_asan_link_order=0)
accounts() { # accounts COMMAND...
    env "${made_up[@]}" "$@"
}
# shellcheck disable=SC2016 # the inner shell expands those
as_player() { # as_player NAME COMMAND...: COMMAND run by one of the made-up accounts
    accounts sh -ec 'exec setpriv --reuid="$0" --regid="$(id -g "$0")" --init-groups -- "$@"' "$@"
}

# The way to the data folder: a name is followed only where no one but root
# and the player can change what it leads to. Each case is a folder $d that
# holds the data folder (XDG_DATA_HOME), made private and then changed; the
# launcher is run by root, or by the made-up player a case names.
row_way_to_the_folder_checked() {
    local cases=(
        "a holding folder anyone can write in|chmod 777 \$d|\$d can be written by other users"
        "a sticky holding folder anyone can write in, as /tmp is|chmod 1777 \$d|starts"
        "the player's link with a relative target|mv \$d \$d.real && ln -s \"\${d##*/}.real\" \$d|starts"
        "a link that leads to itself|rmdir \$d && ln -s \"\${d##*/}\" \$d|Too many levels of symbolic links"
    )
    if [[ $(id -u) -eq 0 ]]; then
        cases+=(
            "a holding folder that belongs to someone else|chown nobody \$d|\$d belongs to someone else"
            "someone else's link in a sticky folder|chmod 1777 \$d && ${other[*]} ln -s /usr/share \$d/quintumble|belongs to someone else"
            "the player's folder their private group can write in, as umask 002 makes it|accounts chown alice:alice \$d && chmod 775 \$d|starts|alice"
            "the player's folder a group that lists only them can write in|accounts chown alice:studio \$d && chmod 775 \$d|starts|alice"
            "the player's folder their group can write in, when it lists another member|accounts chown dave:dave \$d && chmod 775 \$d|\$d can be written by other users|dave"
            "the player's folder their group can write in, another account's primary group too|accounts chown bob:users \$d && chmod 775 \$d|\$d can be written by other users|bob"
            "the player's folder a group no account is in can write in|accounts chown alice:games \$d && chmod 775 \$d|\$d can be written by other users|alice"
            "the data folder itself that the player's private group can write in|mkdir \$d/quintumble && accounts chown -R alice:alice \$d && chmod 775 \$d/quintumble|\$d/quintumble can be written by other users|alice"
        )
    fi
    local entry what setup expected player d n=0 wrong=() record
    for entry in "${cases[@]}"; do
        IFS='|' read -r what setup expected player <<<"$entry"
        n=$((n + 1))
        d="$work/way$n"
        mkdir -m 700 "$d"
        eval "$setup"
        runner=() accounts_seen=() record="$work/record"
        if [[ -n $player ]]; then
            runner=(as_player "$player") accounts_seen=("${made_up[@]}")
            record="$d/record" # where the player's game can write
        fi
        play "$work" "$d"
        runner=() accounts_seen=()
        expected=$(eval "echo \"$expected\"")
        if [[ $expected == starts ]]; then
            started_in "$d/quintumble" && stocked "$d/quintumble" && continue
        else
            [[ $status -ne 0 ]] && not_started && grep -qF -- "$expected" "$work/out" && continue
        fi
        wrong+=("$what: status $status, $(not_started && echo "not started" || echo "started"): $(head -c 200 "$work/out")")
    done
    seen="${#cases[@]} cases$( ((${#wrong[@]})) && printf '; %s' "${wrong[@]}")"
    [[ ${#wrong[@]} -eq 0 ]]
}

# When the data folder cannot be used, the message names the real cause.
row_messages_say_the_cause() {
    local base="$work/causes" wrong=()
    mkdir -p "$base/home/.local/share/quintumble" "$base/file/.local/share"
    echo oops >"$base/file/.local/share/quintumble"
    # A data folder the player cannot open is no file; only another user is bound by its mode.
    chmod 000 "$base/home/.local/share/quintumble"
    [[ $(id -u) -eq 0 ]] && chmod 711 "$base" && chown -R nobody "$base/home"
    local cases=(
        "/|${other[*]}|quintumble: cannot create /.local: Permission denied"
        "$base/home|${other[*]}|quintumble: cannot open $base/home/.local/share/quintumble: Permission denied"
        "$base/file||quintumble: $base/file/.local/share/quintumble is not a folder"
    )
    local entry home as expected
    for entry in "${cases[@]}"; do
        IFS='|' read -r home as expected <<<"$entry"
        read -ra runner <<<"$as"
        play "$home"
        runner=()
        [[ $status -ne 0 && $(cat "$work/out") == "$expected" ]] ||
            wrong+=("HOME=$home: status $status, said '$(head -c 200 "$work/out")'")
    done
    seen="${#cases[@]} cases$( ((${#wrong[@]})) && printf '; %s' "${wrong[@]}")"
    [[ ${#wrong[@]} -eq 0 ]]
}

# A folder that an older launcher stocked with copies and a record of them:
# at the first start after the upgrade each copy that still is the installed
# file becomes a link, a face the player painted stays theirs, the best score
# and the player's other files stay as they are, and the record goes. After
# that, a file the player puts there stays a file, even one equal to the game's.
row_old_copies_become_links() {
    home=$(mktemp -d "$work/player.XXXXXX")
    folder="$home/.local/share/quintumble"
    (umask 077 && mkdir -p "$folder")
    local name copied=() best kept
    printf 'quintumble-copies 1\n' >"$folder/$copies"
    for name in $assets; do
        cp "$share/$name" "$folder/$name"
        [[ $name == dice2.bmp ]] || copied+=("$name")
        stat -c '%n 1 %d %i %s %Y 0 %Z 0 1 %d %i %s %Y 0 %Z 0' "$folder/$name" |
            sed 's|^.*/||' >>"$folder/$copies"
    done
    printf 'my own art' >"$folder/dice2.bmp"
    printf '250\r\n' >"$folder/technical.dat"
    echo mine >"$folder/notes.txt"
    best=$(stat -c '%i %Y %s' "$folder/technical.dat")
    play "$home"
    seen="status $status: $(find "$folder" -type l | wc -l) links, dice2.bmp '$(tr -c '[:alnum:] ' . <"$folder/dice2.bmp" | head -c 16)', record $([[ -e $folder/$copies ]] && echo kept || echo gone)"
    started_in "$folder" && linked "$folder" "${copied[@]}" && [[ ! -L $folder/dice2.bmp ]] &&
        [[ $(cat "$folder/dice2.bmp") == "my own art" && $(stat -c '%i %Y %s' "$folder/technical.dat") == "$best" ]] &&
        [[ $(cat "$folder/notes.txt") == mine && ! -e $folder/$copies ]] || return 1
    rm "$folder/dice3.bmp"
    cp "$share/dice3.bmp" "$folder/dice3.bmp"
    play "$home"
    kept=$([[ -f $folder/dice3.bmp && ! -L $folder/dice3.bmp ]] && echo "stays a file" || echo "is replaced")
    seen+="; the player's copy of a face then $kept"
    [[ $kept == "stays a file" ]]
}

for row in group_writable_folder_refused planted_names_never_written_through \
    players_own_file_kept two_first_starts_at_once swapped_folder_never_followed \
    way_to_the_folder_checked messages_say_the_cause old_copies_become_links; do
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
