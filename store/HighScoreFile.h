// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintumble {

// What a write did. Anything but Written left the file as it was; reason() says
// why, for a developer's log.
struct WriteResult {
    enum class Outcome {
        Written,
        HigherBestKept,    // the file already holds a best as high or higher
        LockBusy,          // another writer held the writers' lock for too long
        Link,              // the name is a symbolic link, which is never written
        NotWritable,       // the file cannot be opened for writing
        NotRegularFile,    // a folder, a device or a fifo under the name
        FolderNotWritable, // the new file could not be made beside it
        FailedPartWay,     // writing, syncing or renaming the new file failed
        Failed,            // anything else (out of memory)
    };
    Outcome outcome = Outcome::Written;
    int error = 0;           // the errno behind it, where there is one
    std::int32_t stored = 0; // the best the file holds, for HigherBestKept

    bool written() const { return outcome == Outcome::Written; }
    std::string reason() const;
};

// The best total, kept between runs in a one-number text file. A read that finds
// nothing usable keeps the value it was given, a write that cannot be done leaves
// the file as it was. Every operation opens the file, does its one thing and
// closes it again, so the file is never held open between operations and other
// programs may change it.
class HighScoreFile {
  public:
    // A best is a dozen characters at most; a file is read no further than this,
    // and a number that does not end within it is none.
    static constexpr std::size_t kReadLimit = 4096;

    // A relative path is resolved against the working directory at each open.
    explicit HighScoreFile(std::string path = "technical.dat");
    HighScoreFile(const HighScoreFile&) = delete;
    HighScoreFile& operator=(const HighScoreFile&) = delete;

    // Sets highScore from the file or leaves it unchanged. Only a regular file is
    // read (a link to one too), and the open never waits. Never throws.
    void ReadHighScoreFile(std::int32_t& highScore) const;

    // Stores total as the best unless the file already holds a best as high or
    // higher: another window of the same player (another process) may have
    // stored one since this one last read the file. Writers take turns through a
    // lock on a file of the player's own beside the best (see the .cpp), so two
    // writers never interleave that look and the replacing; a write waits up to
    // a few seconds for its turn, so call it where waiting freezes nothing.
    //
    // The content is replaced atomically: the new text goes to a fresh file in
    // the same folder that is then renamed over the old one, so a write that
    // fails part-way keeps the previous best. Nothing is written when the
    // existing file could not be opened for writing by this process, when it is
    // not a regular file (a directory, a device), when it is a symbolic link (see
    // the .cpp), when the folder cannot be written, or when another writer keeps
    // its turn for longer than any write takes. New files of earlier writes that
    // were killed part-way are cleared away (see the .cpp). Never throws.
    WriteResult WriteHighScoreFile(std::int32_t total);

    const std::string& path() const { return path_; }

  private:
    std::string path_;
    unsigned attempt_ = 0;
};

// The read rule, on the first bytes of a file: a UTF-8 byte order mark if it comes
// first, white space, an optional sign with optional white space after it, then
// decimal digits up to the first other character. No value when no digit follows
// or the value leaves the signed 32-bit range; end is where the reading stopped:
// after the last digit, or on the digit that left the range.
struct ParsedHighScore {
    std::optional<std::int32_t> value;
    std::size_t end = 0;
};
ParsedHighScore parseHighScore(std::string_view text);

} // namespace quintumble
