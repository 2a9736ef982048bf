// SPDX-License-Identifier: MIT
// The installed `quintumble` command. The game reads its faces and sounds from,
// and keeps its best score ("technical.dat") in, the folder it runs in, so each
// player gets one: $XDG_DATA_HOME/quintumble (by default
// ~/.local/share/quintumble), stocked with the installed faces and sounds.
//
// It runs before every start, so it is plain C on direct system calls: no
// process is spawned, and when the folder is up to date a start costs a few
// dozen calls. Everything in the folder is reached through one descriptor of
// the folder, opened and checked once, and every file it writes is created
// anew under a name of its own (O_EXCL) and renamed into place: a link planted
// under any name is replaced, never written through.
//
// What it copied is recorded in the folder (RECORD below): a face or sound is
// refreshed only when the installed file changed since it was copied and the
// copy is still as it was written, so a player's own pictures stay theirs.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <inttypes.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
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
enum { kAssetCount = sizeof kAssets / sizeof kAssets[0] };

#define RECORD ".quintumble-copies"
#define RECORD_HEADER "quintumble-copies 1\n"

static const char kHelp[] =
    "Usage: quintumble [--help | --version]\n"
    "\n"
    "Starts Quintumble, a dice game for one player, in the player's own data\n"
    "folder: $XDG_DATA_HOME/quintumble, by default ~/.local/share/quintumble.\n"
    "The first start copies the game's die pictures and sounds into it; later\n"
    "starts refresh only those that an upgrade of the game changed and that the\n"
    "player has not changed. The best score is kept there in technical.dat.\n"
    "A data folder that someone else owns or can write in is refused.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Any other arguments go to the game's toolkit, Qt; for example\n"
    "\"-platform xcb\" runs it through X11 on a Wayland desktop.\n"
    "\n"
    "Exit status: the game's own (0 when it is closed, 1 when it cannot start),\n"
    "or 1 when the data folder cannot be used.\n";

static const char* gFolder = "";
static const char* gAssets = "";

static _Noreturn void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("quintumble: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    exit(1);
}

static char* joined(const char* a, const char* b) {
    const size_t la = strlen(a);
    const size_t lb = strlen(b);
    char* path = malloc(la + lb + 2);
    if (!path)
        fail("out of memory");
    memcpy(path, a, la);
    path[la] = '/';
    memcpy(path + la + 1, b, lb + 1);
    return path;
}

// ---------------------------------------------------------------------------
// The data folder: made private when missing, used only when it is the player's.

// Makes every missing folder of `path`, each private (0700 whatever the umask).
// A folder another start makes at the same moment is as good as our own.
static void makeFolders(char* path) {
    for (char* slash = strchr(path + 1, '/');; slash = strchr(slash + 1, '/')) {
        if (slash)
            *slash = '\0';
        if (mkdir(path, 0700) != 0 && errno != EEXIST)
            fail("cannot create %s: %s", path, strerror(errno));
        if (!slash)
            return;
        *slash = '/';
    }
}

static int openDataFolder(const char* folder) {
    struct stat entry;
    if (lstat(folder, &entry) != 0) {
        if (errno != ENOENT)
            fail("cannot look at %s: %s", folder, strerror(errno));
        char* path = strdup(folder);
        if (!path)
            fail("out of memory");
        const mode_t umaskBefore = umask(077);
        makeFolders(path);
        umask(umaskBefore);
        free(path);
        if (lstat(folder, &entry) != 0)
            fail("cannot create %s: %s", folder, strerror(errno));
    }
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        fail("%s is not a folder", folder);

    // Never write into someone else's space: the link, if the folder is one,
    // and what was opened must be the player's own, and no one else may write
    // in it. The checks are made on the open folder, so it cannot be swapped
    // after them.
    const uid_t uid = geteuid();
    if (S_ISLNK(entry.st_mode) && entry.st_uid != uid)
        fail("%s is a link that belongs to someone else", folder);
    struct stat opened;
    if (fstat(dir, &opened) != 0)
        fail("cannot look at %s: %s", folder, strerror(errno));
    if (opened.st_uid != uid)
        fail("%s belongs to someone else", folder);
    if (opened.st_mode & (S_IWGRP | S_IWOTH))
        fail("%s can be written by other users; make it private with: chmod go-w '%s'", folder,
             folder);
    return dir;
}

// ---------------------------------------------------------------------------
// What a file was when it was last copied: its identity on disk, which any
// replacement or change alters, and a hash of its content, which tells a file
// that was only moved or restored from one that was changed.

typedef struct {
    uint64_t hash;
    uint64_t dev, ino, size;
    int64_t mtimeSec, mtimeNsec, ctimeSec, ctimeNsec;
} Version;

typedef struct {
    bool known;
    Version source; // the installed file it was copied from; hash 0: never copied
    Version copy;   // the copy as it was written
} Copy;

static void identity(Version* v, const struct stat* s) {
    v->dev = (uint64_t)s->st_dev;
    v->ino = (uint64_t)s->st_ino;
    v->size = (uint64_t)s->st_size;
    v->mtimeSec = s->st_mtim.tv_sec;
    v->mtimeNsec = s->st_mtim.tv_nsec;
    v->ctimeSec = s->st_ctim.tv_sec;
    v->ctimeNsec = s->st_ctim.tv_nsec;
}

static bool sameIdentity(const Version* a, const struct stat* s) {
    Version b;
    identity(&b, s);
    return a->dev == b.dev && a->ino == b.ino && a->size == b.size && a->mtimeSec == b.mtimeSec &&
           a->mtimeNsec == b.mtimeNsec && a->ctimeSec == b.ctimeSec && a->ctimeNsec == b.ctimeNsec;
}

// 64-bit FNV-1a; 0 is kept for "never copied".
static uint64_t hashMore(uint64_t hash, const unsigned char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}
static const uint64_t kHashStart = 0xcbf29ce484222325ULL;
static uint64_t hashDone(uint64_t hash) {
    return hash ? hash : 1;
}

// Hashes an open file from its start; false when it cannot be read.
static bool hashFile(int fd, uint64_t* hash) {
    unsigned char buffer[65536];
    uint64_t h = kHashStart;
    off_t at = 0;
    for (;;) {
        const ssize_t got = pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        h = hashMore(h, buffer, (size_t)got);
        at += got;
    }
    *hash = hashDone(h);
    return true;
}

// Hashes the file `name` in `dir` without following a link; false when it is
// no regular file or cannot be read.
static bool hashAt(int dir, const char* name, uint64_t* hash, struct stat* seen) {
    const int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = fstat(fd, seen) == 0 && S_ISREG(seen->st_mode) && hashFile(fd, hash);
    close(fd);
    return ok;
}

static void readRecord(int dir, Copy copies[kAssetCount]) {
    memset(copies, 0, sizeof(Copy) * kAssetCount);
    const int fd = openat(dir, RECORD, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    FILE* in = fdopen(fd, "r");
    if (!in) {
        close(fd);
        return;
    }
    char line[512];
    if (!fgets(line, sizeof line, in) || strcmp(line, RECORD_HEADER) != 0) {
        fclose(in);
        return;
    }
    while (fgets(line, sizeof line, in)) {
        char name[64];
        Version s, c;
        const int fields =
            sscanf(line,
                   "%63s %" SCNx64 " %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNd64
                   " %" SCNd64 " %" SCNd64 " %" SCNx64 " %" SCNu64 " %" SCNu64 " %" SCNu64
                   " %" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64,
                   name, &s.hash, &s.dev, &s.ino, &s.size, &s.mtimeSec, &s.mtimeNsec, &s.ctimeSec,
                   &s.ctimeNsec, &c.hash, &c.dev, &c.ino, &c.size, &c.mtimeSec, &c.mtimeNsec,
                   &c.ctimeSec, &c.ctimeNsec);
        if (fields != 17)
            continue;
        for (int i = 0; i < kAssetCount; ++i)
            if (strcmp(name, kAssets[i]) == 0)
                copies[i] = (Copy){true, s, c};
    }
    fclose(in);
}

// A new file in `dir` under a name no one else can have planted: ".BASE.XXXXXX"
// with a random tail, created with O_EXCL (which never follows a link).
static int createFresh(int dir, const char* base, char* name, size_t size) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t tail = 0;
        if (getrandom(&tail, sizeof tail, GRND_NONBLOCK) != (ssize_t)sizeof tail)
            tail = (uint64_t)getpid() * 2654435761ULL + (uint64_t)attempt;
        snprintf(name, size, ".%s.%012" PRIx64, base, (uint64_t)(tail & 0xffffffffffffULL));
        const int fd =
            openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

static bool writeAll(int fd, const void* data, size_t count) {
    const char* at = data;
    while (count > 0) {
        const ssize_t put = write(fd, at, count);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
        count -= (size_t)put;
    }
    return true;
}

// Replaces the record; false (with errno set) when it cannot be written.
static bool writeRecord(int dir, const Copy copies[kAssetCount]) {
    char line[512];
    char temp[64];
    // The record's name without its leading dot, indexed rather than added to, which clang
    // would take for an attempt to append to the string.
    const int fd = createFresh(dir, &RECORD[1], temp, sizeof temp);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, RECORD_HEADER, strlen(RECORD_HEADER));
    for (int i = 0; ok && i < kAssetCount; ++i) {
        if (!copies[i].known)
            continue;
        const Version* s = &copies[i].source;
        const Version* c = &copies[i].copy;
        const int n =
            snprintf(line, sizeof line,
                     "%s %" PRIx64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRId64 " %" PRId64
                     " %" PRId64 " %" PRId64 " %" PRIx64 " %" PRIu64 " %" PRIu64 " %" PRIu64
                     " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n",
                     kAssets[i], s->hash, s->dev, s->ino, s->size, s->mtimeSec, s->mtimeNsec,
                     s->ctimeSec, s->ctimeNsec, c->hash, c->dev, c->ino, c->size, c->mtimeSec,
                     c->mtimeNsec, c->ctimeSec, c->ctimeNsec);
        ok = n > 0 && (size_t)n < sizeof line && writeAll(fd, line, (size_t)n);
    }
    ok = ok && fsync(fd) == 0;
    const int error = errno;
    close(fd);
    if (ok && renameat(dir, temp, dir, RECORD) == 0)
        return true;
    const int renameError = ok ? errno : error;
    unlinkat(dir, temp, 0);
    errno = renameError;
    return false;
}

// Copies the installed file (open as `source`) to `name` in the folder: written
// in full and synced under a fresh name, then renamed over whatever is there.
static void copyIn(int dir, const char* name, int source, Copy* copy) {
    char temp[96];
    const int fd = createFresh(dir, name, temp, sizeof temp);
    if (fd < 0)
        fail("cannot copy %s into %s: %s", name, gFolder, strerror(errno));
    unsigned char buffer[65536];
    uint64_t hash = kHashStart;
    off_t at = 0;
    bool ok = true;
    for (;;) {
        const ssize_t got = pread(source, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        hash = hashMore(hash, buffer, (size_t)got);
        at += got;
        if (!writeAll(fd, buffer, (size_t)got)) {
            ok = false;
            break;
        }
    }
    struct stat written;
    ok = ok && fsync(fd) == 0;
    if (!ok) {
        const int error = errno;
        close(fd);
        unlinkat(dir, temp, 0);
        fail("cannot copy %s into %s: %s", name, gFolder, strerror(error));
    }
    if (renameat(dir, temp, dir, name) != 0) {
        const int error = errno;
        close(fd);
        unlinkat(dir, temp, 0);
        fail("cannot place %s in %s: %s", name, gFolder, strerror(error));
    }
    // The rename changed the copy's change time: its identity is taken after it.
    if (fstat(fd, &written) != 0)
        fail("cannot look at %s in %s: %s", name, gFolder, strerror(errno));
    close(fd);
    identity(&copy->copy, &written);
    copy->copy.hash = copy->source.hash = hashDone(hash);
    copy->known = true;
}

// Opens the installed file `name`, which must be the regular file seen as `installed`.
static int openInstalled(int assets, const char* name, const struct stat* installed) {
    const int fd = openat(assets, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat opened;
    if (fd < 0 || fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_ino != installed->st_ino || opened.st_dev != installed->st_dev)
        fail("cannot read the installed %s/%s", gAssets, name);
    return fd;
}

// Decides, by content, what to do with a regular file whose identity is not the
// recorded one; updates the record. True when it is to be replaced by a copy.
static bool settleByContent(int dir, int assets, const char* name, const struct stat* installed,
                            Copy* copy, bool* recordChanged) {
    uint64_t presentHash = 0;
    struct stat seen;
    if (!hashAt(dir, name, &presentHash, &seen))
        return true; // gone or swapped meanwhile: put a copy in its place
    const int source = openInstalled(assets, name, installed);
    uint64_t installedHash = 0;
    if (!hashFile(source, &installedHash))
        fail("cannot read the installed %s/%s", gAssets, name);
    close(source);
    *recordChanged = true;

    if (!copy->known) {
        // No record (a folder stocked before records were kept): a file equal
        // to the installed one is our copy, any other the player's own.
        copy->known = true;
        identity(&copy->source, installed);
        copy->source.hash = presentHash == installedHash ? installedHash : 0;
    } else if (presentHash != copy->copy.hash) {
        // The player changed the copy: it is theirs from now on.
        copy->source.hash = 0;
    } else if (copy->source.hash != 0 && installedHash != copy->source.hash) {
        return true; // an upgrade changed the installed file; the copy is untouched
    } else {
        // The same content moved, restored or reinstalled: only identities changed.
        const uint64_t kept = copy->source.hash;
        identity(&copy->source, installed);
        copy->source.hash = kept;
    }
    identity(&copy->copy, &seen);
    copy->copy.hash = presentHash;
    return false;
}

// One pass over the faces and sounds. With `act` false it only tells whether
// anything is to be done; with `act` true (and the folder locked) it does it.
static bool stock(int dir, int assets, bool act) {
    Copy copies[kAssetCount];
    readRecord(dir, copies);
    bool work = false;
    bool recordChanged = false;
    bool copied = false;
    for (int i = 0; i < kAssetCount; ++i) {
        const char* name = kAssets[i];
        Copy* copy = &copies[i];
        struct stat installed;
        if (fstatat(assets, name, &installed, 0) != 0 || !S_ISREG(installed.st_mode))
            fail("the installation is missing %s/%s", gAssets, name);

        struct stat present;
        const bool exists = fstatat(dir, name, &present, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT)
            fail("cannot look at %s/%s: %s", gFolder, name, strerror(errno));
        if (exists && S_ISDIR(present.st_mode))
            fail("%s/%s is a folder, not the game's file", gFolder, name);

        // A missing file, or anything but a regular file, is replaced by a copy.
        bool replace = !exists || !S_ISREG(present.st_mode);
        if (!replace) {
            const bool copyAsWritten = copy->known && sameIdentity(&copy->copy, &present);
            const bool theirs = copy->known && copy->source.hash == 0;
            if (copyAsWritten && (theirs || sameIdentity(&copy->source, &installed)))
                continue; // the path of every start but the first and those after an upgrade
            work = true;
            if (act)
                replace = settleByContent(dir, assets, name, &installed, copy, &recordChanged);
        }
        if (replace) {
            work = true;
            if (act) {
                const int source = openInstalled(assets, name, &installed);
                identity(&copy->source, &installed);
                copyIn(dir, name, source, copy);
                close(source);
                copied = recordChanged = true;
            }
        }
    }
    if (act && copied && fsync(dir) != 0)
        fail("cannot sync %s: %s", gFolder, strerror(errno));
    // A folder the player made read-only still starts the game; the record is
    // then made again at the next start that can write it.
    if (act && recordChanged && !writeRecord(dir, copies))
        fprintf(stderr, "quintumble: cannot record the copies in %s: %s\n", gFolder,
                strerror(errno));
    return work;
}

// ---------------------------------------------------------------------------

// The folder this program was started from, from the kernel's link to it.
static char* ownFolder(void) {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0 || (size_t)length >= sizeof path - 1)
        fail("cannot find where quintumble is installed (is /proc mounted?)");
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    *slash = '\0';
    char* folder = strdup(path[0] ? path : "/");
    if (!folder)
        fail("out of memory");
    return folder;
}

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--help") == 0) {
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
    char* folder = joined(dataHome, "quintumble");
    gFolder = folder;

    const int dir = openDataFolder(folder);
    char* installed = ownFolder();
    char* assetsPath = joined(installed, QUINTUMBLE_ASSETS_FROM_LAUNCHER);
    char* game = joined(installed, QUINTUMBLE_GAME_FROM_LAUNCHER);
    gAssets = assetsPath;
    const int assets = open(assetsPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (assets < 0)
        fail("the installation is missing %s", assetsPath);

    // Only a start that has something to copy waits for the folder's lock, and
    // then looks again: another start may have done the work meanwhile.
    if (stock(dir, assets, false)) {
        while (flock(dir, LOCK_EX) != 0)
            if (errno != EINTR)
                fail("cannot lock %s: %s", folder, strerror(errno));
        stock(dir, assets, true);
    }

    // The game starts in the very folder that was checked, which the shell
    // would also name by the path it was reached by.
    if (fchdir(dir) != 0)
        fail("cannot enter %s: %s", folder, strerror(errno));
    setenv("PWD", folder, 1);
    close(dir);
    close(assets);
    argv[0] = game;
    execv(game, argv);
    fail("cannot start %s: %s", game, strerror(errno));
}
