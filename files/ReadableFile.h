// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quintumble {

// A file descriptor that closes itself.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() noexcept;
    // Closes now and tells whether the close went well: on some file systems a
    // failed write shows up only here.
    bool closeChecked() noexcept;

  private:
    int fd_;
};

// A regular file open for reading. Every file the game reads (the faces, the
// sounds, the best score) is opened this way: the open never waits, so a fifo
// under the name cannot stall the game until someone writes to it, and the kind
// of file is judged on the open descriptor itself, so nothing swapped in under
// the name between a check and the open can slip past. A device, a fifo or a
// folder is never read: only a regular file (or a link to one) holds our data.
class ReadableFile {
  public:
    static ReadableFile open(const std::string& path);

    bool isOpen() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }
    // Why the file is not open: the errno of the failed open, EISDIR for a folder,
    // or 0 for something else that is no regular file (see notRegular()).
    int error() const { return error_; }
    bool notRegular() const { return notRegular_; }
    // The size when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads up to count bytes from offset, as many as the file holds there, or
    // returns -1 with errno set when the file cannot be read.
    std::int64_t readAt(void* buffer, std::size_t count, std::uint64_t offset) const;

  private:
    FileDescriptor fd_;
    int error_ = 0;
    bool notRegular_ = false;
    std::uint64_t size_ = 0;
};

} // namespace quintumble
