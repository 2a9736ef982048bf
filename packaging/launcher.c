// SPDX-License-Identifier: MIT
// The installed `quintumble` command. The game reads its faces and sounds from,
// and keeps its best score ("technical.dat") in, the folder it runs in, so each
// player gets one: $XDG_DATA_HOME/quintumble (by default
// ~/.local/share/quintumble).
//
// Each face and sound there is a link to the installed file: an upgrade reaches
// every player with nothing to copy or remember, and a file the player puts in
// a link's place is simply theirs. The folder is reached one name at a time,
// through folders no one else can change, so no other user can steer the
// launcher into another of the player's folders. It writes nothing but links,
// each made under a fresh name and renamed into place, so nothing is ever
// written through a name someone planted, and two starts at once need no lock.
//
// It runs before every start, so it is plain C on direct system calls.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <inttypes.h>
#include <limits.h>
#include <pwd.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LauncherConfig.h"

#ifndef QUINTUMBLE_VERSION
#error "QUINTUMBLE_VERSION must name the game's version"
#endif
// Where the game and its faces and sounds are, relative to this program's folder.
#ifndef QUINTUMBLE_GAME_FROM_LAUNCHER
#error "QUINTUMBLE_GAME_FROM_LAUNCHER must give the game's path from the launcher's folder"
#endif
#ifndef QUINTUMBLE_ASSETS_FROM_LAUNCHER
#error "QUINTUMBLE_ASSETS_FROM_LAUNCHER must give the assets' folder from the launcher's folder"
#endif
#ifndef QUINTUMBLE_ASSET_NAMES
#error "QUINTUMBLE_ASSET_NAMES must list the faces and sounds"
#endif

static const char* const kAssets[] = {QUINTUMBLE_ASSET_NAMES};

// Earlier launchers copied the files in, and recorded the copies here.
#define OLD_RECORD ".quintumble-copies"

static const char kHelp[] =
    "Usage: quintumble [-h | --help | --version]\n"
    "\n"
    "Starts Quintumble, a dice game for one player, in the player's own data\n"
    "folder: $XDG_DATA_HOME/quintumble, by default ~/.local/share/quintumble.\n"
    "Each die picture and sound there is a link to the game's own, unless the\n"
    "player put a file of their own in its place; delete that file and the\n"
    "game's own is back at the next start. The best score is kept there in\n"
    "technical.dat. A data folder that someone else owns or can write in, or\n"
    "that is reached through a folder someone else can change, is refused.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Any other arguments go to the game's toolkit, Qt; for example\n"
    "\"-platform xcb\" runs it through X11 on a Wayland desktop.\n"
    "\n"
    "Exit status: the game's own (0 when it is closed, 1 when it cannot start),\n"
    "or 1 when the data folder cannot be used.\n";

static const char* gFolder = "";
static uid_t gPlayer;

static _Noreturn void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("quintumble: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    exit(1);
}

// `a` and `b` with one slash between them (HOME=/ is no reason for two).
static char* joined(const char* a, const char* b) {
    const size_t la = strlen(a);
    const size_t lb = strlen(b);
    const bool slash = la == 0 || a[la - 1] != '/';
    char* path = malloc(la + lb + 2);
    if (!path)
        fail("out of memory");
    memcpy(path, a, la);
    path[la] = '/';
    memcpy(path + la + slash, b, lb + 1);
    return path;
}

static bool players(const struct stat* s) {
    return s->st_uid == gPlayer || s->st_uid == 0;
}

// Whether the player is all there is of `group`: its only listed member, the
// only account with it as primary group, or both. Debian gives each user such
// a group, and with umask 002 their folders are writable by it, which lets no
// one else in. A group no account is in is not the player's: a program set to
// it can still write. This reads the whole account list, so it is asked only
// of a folder its group can write in.
static bool playersOwnGroup(gid_t gid) {
    const struct group* group = getgrgid(gid);
    if (!group)
        return false;
    int player = 0, others = 0;
    for (char* const* member = group->gr_mem; *member; ++member) {
        const struct passwd* account = getpwnam(*member);
        if (account && account->pw_uid == gPlayer)
            ++player;
        else
            ++others;
    }
    setpwent();
    for (const struct passwd* account; (account = getpwent()) != NULL;) {
        if (account->pw_gid != gid)
            continue;
        if (account->pw_uid == gPlayer)
            ++player;
        else
            ++others;
    }
    endpwent();
    return player > 0 && others == 0;
}

// ---------------------------------------------------------------------------
// The data folder, reached one name at a time. Whoever can write in a folder
// can swap what its names lead to, so a name is only looked up in a folder
// that root or the player owns and no one else can write in (its group may, if
// that is the player's own), or, as in /tmp, that is sticky and the name is
// root's or the player's, which others then cannot move or remove. A link is
// followed from there like the kernel would. What is missing is made, private
// to the player (the umask is 077 by then).

static const char* shownOrRoot(const char* shown) {
    return shown[0] ? shown : "/";
}

static int openDataFolder(const char* folder) {
    char ways[2][2 * PATH_MAX];    // what is left to walk; a link puts its target in front of it
    char shown[2 * PATH_MAX] = ""; // the folder walked so far, for messages
    int way = 0;
    int links = 0;
    if (snprintf(ways[way], sizeof ways[way], "%s", folder) >= (int)sizeof ways[way])
        fail("%s: %s", folder, strerror(ENAMETOOLONG));
    char* rest = ways[way];
    int dir = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (;;) {
        rest += strspn(rest, "/");
        if (!*rest)
            break;
        const char* name = rest;
        rest += strcspn(rest, "/");
        if (*rest)
            *rest++ = '\0';
        const size_t shownLength = strlen(shown);
        struct stat here, entry;
        if (dir < 0 || fstat(dir, &here) != 0)
            fail("cannot open %s: %s", shownOrRoot(shown), strerror(errno));
        if (!players(&here))
            fail("%s belongs to someone else", shownOrRoot(shown));
        const bool shared =
            (here.st_mode & S_IWOTH) || ((here.st_mode & S_IWGRP) && !playersOwnGroup(here.st_gid));
        if (shared && !(here.st_mode & S_ISVTX))
            fail("%s can be written by other users; make it private with: chmod go-w '%s'",
                 shownOrRoot(shown), shownOrRoot(shown));
        snprintf(shown + shownLength, sizeof shown - shownLength, "/%s", name);
        bool found = fstatat(dir, name, &entry, AT_SYMLINK_NOFOLLOW) == 0;
        if (!found && errno == ENOENT) {
            if (mkdirat(dir, name, 0700) != 0 && errno != EEXIST)
                fail("cannot create %s: %s", shown, strerror(errno));
            found = fstatat(dir, name, &entry, AT_SYMLINK_NOFOLLOW) == 0;
        }
        if (!found)
            fail("cannot look at %s: %s", shown, strerror(errno));
        if (shared && !players(&entry))
            fail("%s belongs to someone else", shown);

        if (S_ISLNK(entry.st_mode)) {
            char target[PATH_MAX];
            const ssize_t length = readlinkat(dir, name, target, sizeof target - 1);
            if (length < 0 || ++links > 40)
                fail("cannot follow %s: %s", shown, strerror(length < 0 ? errno : ELOOP));
            target[length] = '\0';
            way = !way;
            if (snprintf(ways[way], sizeof ways[way], "%s/%s", target, rest) >=
                (int)sizeof ways[way])
                fail("cannot follow %s: %s", shown, strerror(ENAMETOOLONG));
            rest = ways[way];
            shown[shownLength] = '\0'; // a relative target goes on from the link's folder
            if (target[0] == '/') {
                close(dir);
                dir = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                shown[0] = '\0';
            }
            continue;
        }
        if (!S_ISDIR(entry.st_mode))
            fail("%s is not a folder", shown);
        const int inner = openat(dir, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0)
            fail("cannot open %s: %s", shown, strerror(errno));
        close(dir);
        dir = inner;
    }

    // The folder itself is the player's alone, as the launcher makes it: not
    // even their own group's. And it is one they can open.
    struct stat opened;
    if (fstat(dir, &opened) != 0)
        fail("cannot look at %s: %s", folder, strerror(errno));
    if (opened.st_uid != gPlayer)
        fail("%s belongs to someone else", folder);
    if (opened.st_mode & (S_IWGRP | S_IWOTH))
        fail("%s can be written by other users; make it private with: chmod go-w '%s'", folder,
             folder);
    const int data = openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (data < 0)
        fail("cannot open %s: %s", folder, strerror(errno));
    close(dir);
    return data;
}

// ---------------------------------------------------------------------------
// The faces and sounds.

// Puts a link to `target` under `name`: made under a fresh name no one else
// can have planted and renamed over whatever is there. False with errno set.
static bool placeLink(int dir, const char* name, const char* target) {
    char temp[NAME_MAX + 1];
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t tail = 0;
        if (getrandom(&tail, sizeof tail, GRND_NONBLOCK) != (ssize_t)sizeof tail)
            tail = (uint64_t)getpid() * 2654435761ULL + (uint64_t)attempt;
        snprintf(temp, sizeof temp, ".%s.%012" PRIx64, name, (uint64_t)(tail & 0xffffffffffffULL));
        if (symlinkat(target, dir, temp) == 0) {
            if (renameat(dir, temp, dir, name) == 0)
                return true;
            const int error = errno;
            unlinkat(dir, temp, 0);
            errno = error;
            return false;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Whether `name` in the folder is a regular file with the bytes of the installed file `path`.
static bool sameAsInstalled(int dir, const char* name, const char* path) {
    const int mine = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int installed = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat a, b;
    bool same = mine >= 0 && installed >= 0 && fstat(mine, &a) == 0 && fstat(installed, &b) == 0 &&
                S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_size == b.st_size;
    static char ours[65536], theirs[65536];
    for (ssize_t got = 1; same && got > 0;) {
        got = read(mine, ours, sizeof ours);
        same = got >= 0 && read(installed, theirs, (size_t)got) == got &&
               memcmp(ours, theirs, (size_t)got) == 0;
    }
    close(mine);
    close(installed);
    return same;
}

// Links every face and sound whose name is missing or holds a link to anything
// else (an earlier installation's, say). Anything else under the name is the
// player's and stays; only in a folder that an older launcher stocked with
// copies does a copy that still is the installed file give way to a link, and
// the record of the copies goes once every one of them is settled. A link
// that cannot be made is reported and the game started all the same: it says
// itself which file it misses.
static void stock(int dir, const char* assets) {
    struct stat record;
    const bool copies = fstatat(dir, OLD_RECORD, &record, AT_SYMLINK_NOFOLLOW) == 0;
    bool settled = true;
    for (size_t i = 0; i < sizeof kAssets / sizeof kAssets[0]; ++i) {
        const char* name = kAssets[i];
        char* target = joined(assets, name);
        char present[PATH_MAX];
        const ssize_t length = readlinkat(dir, name, present, sizeof present);
        const bool linked =
            length == (ssize_t)strlen(target) && memcmp(present, target, (size_t)length) == 0;
        const bool notLink = length < 0 && errno == EINVAL;
        if (length < 0 && !notLink && errno != ENOENT)
            fail("cannot look at %s/%s: %s", gFolder, name, strerror(errno));
        if (!linked && (!notLink || (copies && sameAsInstalled(dir, name, target))) &&
            !placeLink(dir, name, target)) {
            fprintf(stderr, "quintumble: cannot link %s in %s: %s\n", name, gFolder,
                    strerror(errno));
            settled = false;
        }
        free(target);
    }
    if (copies && settled)
        unlinkat(dir, OLD_RECORD, 0);
}

// The folder this program was started from, from the kernel's link to it: a
// path without links or dots.
static char* ownFolder(void) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0 || (size_t)length >= sizeof path - 1)
        fail("cannot find where quintumble is installed (is /proc mounted?)");
    path[length] = '\0';
    *strrchr(path, '/') = '\0';
    char* folder = strdup(path);
    if (!folder)
        fail("out of memory");
    return folder;
}

// The installed faces and sounds as the links name them, with each leading
// "../" of the relative path taken off the launcher's folder.
static char* installedAssets(char* folder) {
    const char* relative = QUINTUMBLE_ASSETS_FROM_LAUNCHER;
    for (; strncmp(relative, "../", 3) == 0; relative += 3) {
        char* slash = strrchr(folder, '/');
        if (slash)
            *slash = '\0';
    }
    return joined(folder, relative);
}

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(kHelp, stdout);
            return fflush(stdout) == 0 ? 0 : 1;
        }
        if (strcmp(argv[i], "--version") == 0) {
            fputs("quintumble " QUINTUMBLE_VERSION "\n", stdout);
            return fflush(stdout) == 0 ? 0 : 1;
        }
    }

    // A relative XDG_DATA_HOME is not to be used; then the default applies.
    const char* xdg = getenv("XDG_DATA_HOME");
    const char* home = getenv("HOME");
    char* dataHome;
    if (xdg && xdg[0] == '/')
        dataHome = strdup(xdg);
    else if (home && home[0] == '/')
        dataHome = joined(home, ".local/share");
    else
        fail("HOME is not set to an absolute path");
    if (!dataHome)
        fail("out of memory");
    gFolder = joined(dataHome, "quintumble");
    gPlayer = geteuid();

    // Folders are made private whatever the umask; the game gets the player's own back.
    const mode_t umaskBefore = umask(077);
    const int dir = openDataFolder(gFolder);
    char* installed = ownFolder();
    char* game = joined(installed, QUINTUMBLE_GAME_FROM_LAUNCHER);
    stock(dir, installedAssets(installed));
    umask(umaskBefore);

    // The game starts in the very folder that was checked, which the shell
    // would also name by the path it was reached by.
    if (fchdir(dir) != 0)
        fail("cannot enter %s: %s", gFolder, strerror(errno));
    setenv("PWD", gFolder, 1);
    close(dir);
    argv[0] = game;
    execv(game, argv);
    fail("cannot start %s: %s", game, strerror(errno));
}
