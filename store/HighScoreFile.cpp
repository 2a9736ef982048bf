// SPDX-License-Identifier: MIT
#include "store/HighScoreFile.h"

#include "files/ReadableFile.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace quintumble {

namespace {

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The folder that holds path: the writers' lock and the new file are made in it,
// and it is synced after the rename.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The new file's name beside the old one, the old one's with a leading dot (out
// of sight in a listing) and ".new-" and sixteen hexadecimal digits after it: a
// name no person gives a file, so clearing leftovers never takes one of theirs.
constexpr std::string_view kNewInfix = ".new-";
constexpr std::size_t kNewDigits = 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string newFileName(const std::string& base, unsigned attempt) {
    // It only has to be unlikely to be taken: O_EXCL makes the creation itself
    // safe, and a taken name is retried.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t mix = (static_cast<std::uint64_t>(::getpid()) << 32) ^
                        static_cast<std::uint64_t>(now.tv_nsec) ^
                        (static_cast<std::uint64_t>(now.tv_sec) << 20) ^ attempt;
    // splitmix64 finaliser, so that neighbouring attempts give unrelated names.
    mix += 0x9e3779b97f4a7c15ULL;
    mix = (mix ^ (mix >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mix = (mix ^ (mix >> 27)) * 0x94d049bb133111ebULL;
    mix ^= mix >> 31;
    std::string name = "." + base + std::string(kNewInfix);
    for (std::size_t i = 0; i < kNewDigits; ++i, mix >>= 4) {
        name += kHexDigits[mix & 0xf];
    }
    return name;
}

bool isNewFileName(std::string_view name, const std::string& base) {
    const std::string prefix = "." + base + std::string(kNewInfix);
    return name.size() == prefix.size() + kNewDigits && name.substr(0, prefix.size()) == prefix &&
           name.find_first_not_of(kHexDigits, prefix.size()) == std::string_view::npos;
}

// A new file that has not been changed for this long belongs to no writer that
// is still running. Writers of this game make their new files only in their
// turn, which the caller has, so none of theirs can be under way; the age keeps
// a writer that had to go without a turn (see WritersTurn) from losing its file.
constexpr std::time_t kLeftoverAgeSeconds = 5 * 60;

// Removes the new files that writes killed part-way left behind: names of
// exactly our pattern, regular files (a link is judged as the link, never
// followed) owned by this user and not changed for a while. Anything else under
// such a name is left alone.
void clearLeftovers(int folder, const std::string& base) {
    const int listing = ::dup(folder);
    if (listing < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    ::rewinddir(entries);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        struct stat info {};
        if (isNewFileName(entry->d_name, base) &&
            ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime >= kLeftoverAgeSeconds) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

// A writer keeps its turn only while it replaces the file: its sync to the disk
// is the longest step. Waiting longer than this means a writer that has stopped
// (a window stopped with Ctrl-Z keeps its turn); the write is then skipped, as
// one that cannot be done, rather than risk replacing a higher best.
constexpr auto kTurnWait = std::chrono::seconds(5);

// Writers take turns through a lock on a file beside the best, the best's name
// with a leading dot and ".lock" after it, made by the writer whose turn it is
// and removed by it when done. It is the player's own and open to no one else
// (mode 0600), so no other user can take the lock and hold up the player's
// writes. Where no such file of the player's can be had (a folder the player
// may not write, another user's file under the name) or the file system has no
// locks, the write goes unguarded, as writes here always did before there were turns.
class WritersTurn {
  public:
    enum class Taken { Yes, Busy, Unguarded };

    WritersTurn(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    WritersTurn(const WritersTurn&) = delete;
    WritersTurn& operator=(const WritersTurn&) = delete;
    // The lock file goes while the lock is still held, so that a writer waiting
    // on it sees that it is gone and makes a new one.
    ~WritersTurn() {
        if (fd_.valid()) {
            ::unlinkat(folder_, name_.c_str(), 0);
        }
    }

    Taken take() {
        const auto deadline = std::chrono::steady_clock::now() + kTurnWait;
        for (;;) {
            fd_ = FileDescriptor(::openat(
                folder_, name_.c_str(),
                O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
            struct stat mine {};
            if (!fd_.valid() || ::fstat(fd_.get(), &mine) != 0 || !S_ISREG(mine.st_mode) ||
                mine.st_uid != ::geteuid()) {
                fd_.reset();
                return Taken::Unguarded;
            }
            if (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0 &&
                (errno == EWOULDBLOCK || errno == EINTR)) {
                fd_.reset();
                if (std::chrono::steady_clock::now() >= deadline) {
                    return Taken::Busy;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            // The writer before may have removed the file while this one waited on it.
            struct stat named {};
            if (::fstatat(folder_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == mine.st_dev && named.st_ino == mine.st_ino) {
                return Taken::Yes;
            }
            fd_.reset();
        }
    }

  private:
    int folder_;
    std::string name_;
    FileDescriptor fd_;
};

} // namespace

ParsedHighScore parseHighScore(std::string_view text) {
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at])) {
            ++at;
        }
    };
    // A UTF-8 byte order mark, as some editors write one, is passed over when it
    // leads the file. Its first byte is nothing else the rule reads, so a file
    // that starts with anything less than the whole mark holds no number.
    if (!text.empty() && text[0] == '\xEF') {
        if (text.substr(0, 3) != "\xEF\xBB\xBF") {
            return {};
        }
        at = 3;
    }
    skipBlanks();
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
        skipBlanks();
    }
    // The magnitude is checked at every digit, so an endless run of digits is not
    // read past the point where it leaves the range.
    const std::uint32_t limit = negative ? 2147483648U : 2147483647U;
    std::uint32_t magnitude = 0;
    const std::size_t first = at;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        const auto digit = static_cast<std::uint32_t>(text[at] - '0');
        if (magnitude > (limit - digit) / 10) {
            return {std::nullopt, at};
        }
        magnitude = magnitude * 10 + digit;
    }
    if (at == first) {
        return {std::nullopt, at};
    }
    // -2147483648 has no positive counterpart, so negate in 64 bits.
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : magnitude;
    return {static_cast<std::int32_t>(value), at};
}

HighScoreFile::HighScoreFile(std::string path) : path_(std::move(path)) {}

namespace {

std::optional<std::int32_t> readBest(const std::string& path) {
    const ReadableFile file = ReadableFile::open(path);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    std::array<char, HighScoreFile::kReadLimit> bytes;
    const std::int64_t got = file.readAt(bytes.data(), bytes.size(), 0);
    if (got < 0) {
        return std::nullopt;
    }
    const auto read = static_cast<std::size_t>(got);
    const ParsedHighScore parsed = parseHighScore(std::string_view(bytes.data(), read));
    // A number still going at the limit may go on for ever.
    if (parsed.end == read && file.size() > read) {
        return std::nullopt;
    }
    return parsed.value;
}

} // namespace

void HighScoreFile::ReadHighScoreFile(std::int32_t& highScore) const {
    if (const auto value = readBest(path_)) {
        highScore = *value;
    }
}

std::string WriteResult::reason() const {
    const auto because = [this](const std::string& what) {
        return error != 0 ? what + ": " + std::strerror(error) : what;
    };
    switch (outcome) {
    case Outcome::Written:
        return "written";
    case Outcome::HigherBestKept:
        return "the file already holds " + std::to_string(stored) + ", a best as high or higher";
    case Outcome::LockBusy:
        return "another writer kept its turn for longer than any write takes";
    case Outcome::Link:
        return "the file is a symbolic link, which is read through but never written";
    case Outcome::NotWritable:
        return because("the file cannot be opened for writing");
    case Outcome::NotRegularFile:
        return "the file is not a regular file";
    case Outcome::FolderNotWritable:
        return because("no new file can be made in the folder");
    case Outcome::FailedPartWay:
        return because("the new file could not be written, synced or renamed");
    case Outcome::Failed:
        return "an unexpected error";
    }
    return "an unknown outcome";
}

namespace {

using Outcome = WriteResult::Outcome;

// The same question the game has always asked: may this file be opened for
// writing? Asking it with a real open gives the kernel's own answer
// (permissions, ACLs, read-only mounts, root). No O_TRUNC: the content is only
// replaced once the new one is safely on disk. O_NOFOLLOW turns away a link,
// O_NONBLOCK keeps a fifo from stalling the game. Fills `old` when the file
// exists; returns why the write must be skipped, or nothing.
std::optional<WriteResult> judgeExisting(const std::string& path, std::optional<struct stat>& old) {
    FileDescriptor probe(
        ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!probe.valid()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        if (errno == ELOOP) {
            return WriteResult{Outcome::Link};
        }
        // A folder, or a fifo or device that nothing reads from.
        if (errno == EISDIR || errno == ENXIO) {
            return WriteResult{Outcome::NotRegularFile};
        }
        return WriteResult{Outcome::NotWritable, errno};
    }
    struct stat info {};
    if (::fstat(probe.get(), &info) != 0) {
        return WriteResult{Outcome::NotWritable, errno};
    }
    if (!S_ISREG(info.st_mode)) {
        return WriteResult{Outcome::NotRegularFile};
    }
    old = info;
    return std::nullopt;
}

// Makes the new file under a fresh name beside path (`temporary`), retrying a
// name that is taken. Returns no descriptor when the folder cannot be written.
FileDescriptor createNewFile(const std::string& path, unsigned& attempt, std::string& temporary) {
    const std::string folder = folderOf(path);
    for (int tries = 0; tries < 100; ++tries) {
        temporary = folder + "/" + newFileName(baseNameOf(path), attempt++);
        // 0666 lets the kernel apply the umask (or the folder's default ACL)
        // exactly as it would for the file itself.
        FileDescriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return FileDescriptor();
}

// Another player's file stays theirs when we are allowed to say so, then the
// total goes in and is synced to the disk. The descriptor stays open.
bool fillNewFile(int fd, const struct stat* old, std::int32_t total) {
    if (old != nullptr) {
        // The owner is set before the mode because a change of owner clears the
        // set-id bits.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            // Only root may give a file away; otherwise the new file stays ours.
        }
        if (::fchmod(fd, old->st_mode & 07777) != 0) {
            return false;
        }
    }
    // Plain digits whatever the locale, and no more than a dozen of them.
    const std::string text = std::to_string(total);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

} // namespace

// A symbolic link named like the file is read through like any file, but it is
// never written: replacing it would turn the link into a plain file behind the
// back of whoever made it, and writing through it would let a link send the
// game's writes to any file the player may change. Such a write is skipped
// just like one to a read-only file, and the link and its target stay as they are.
WriteResult HighScoreFile::WriteHighScoreFile(std::int32_t total) {
    // Once created, the new file is removed on every way out but a successful rename.
    std::string temporary;
    bool created = false;
    try {
        // The turn lasts from before the look at the stored best until the new
        // file has its name, and ends when `turn` goes, before the folder closes.
        FileDescriptor folder(::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        std::optional<WritersTurn> turn;
        if (folder.valid()) {
            const std::string base = baseNameOf(path_);
            const WritersTurn::Taken taken =
                turn.emplace(folder.get(), "." + base + ".lock").take();
            if (taken == WritersTurn::Taken::Busy) {
                return {Outcome::LockBusy};
            }
            if (taken == WritersTurn::Taken::Yes) {
                clearLeftovers(folder.get(), base);
            }
        }

        std::optional<struct stat> old;
        if (const auto skipped = judgeExisting(path_, old)) {
            return *skipped;
        }
        // Another window may have stored a higher best since this one read the file.
        if (old) {
            if (const auto stored = readBest(path_); stored && *stored >= total) {
                return {Outcome::HigherBestKept, 0, *stored};
            }
        }

        FileDescriptor fd = createNewFile(path_, attempt_, temporary);
        if (!fd.valid()) {
            return {Outcome::FolderNotWritable, errno}; // nothing was created
        }
        created = true;
        bool ok = fillNewFile(fd.get(), old ? &*old : nullptr, total);
        ok = fd.closeChecked() && ok;
        ok = ok && ::rename(temporary.c_str(), path_.c_str()) == 0;
        if (!ok) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return {Outcome::FailedPartWay, error};
        }
        created = false;

        // Make the rename itself survive a crash; the content is already safe,
        // so a folder that cannot be synced changes nothing.
        if (folder.valid()) {
            ::fsync(folder.get());
        }
        return {Outcome::Written};
    } catch (...) {
        if (created) {
            ::unlink(temporary.c_str());
        }
        return {Outcome::Failed};
    }
}

} // namespace quintumble
