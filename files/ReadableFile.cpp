// SPDX-License-Identifier: MIT
#include "files/ReadableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quintumble {

// Gives a descriptor one owner at a time and builds on that a reader for regular files. open hands
// the descriptor to the result only after every check has passed; on an early return the local
// owner closes it. readAt takes explicit offsets, so reads share no file position.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // The old descriptor is closed first; without the self check, this would close the very
        // one being kept.
        reset();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileDescriptor::reset() noexcept {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

// Gives false when nothing was held, and leaves -1 behind so the destructor will not close again.
bool FileDescriptor::closeChecked() noexcept {
    const int fd = std::exchange(fd_, -1);
    return fd >= 0 && ::close(fd) == 0;
}

ReadableFile ReadableFile::open(const std::string& path) {
    ReadableFile file;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        file.error_ = errno;
        return file;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        // Saved before the return, where closing fd could change errno.
        file.error_ = errno;
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.notRegular_ = true;
        file.error_ = S_ISDIR(info.st_mode) ? EISDIR : 0;
        return file;
    }
    // A regular file never blocks, but reads should not see EAGAIN from a flag
    // that was only there for the open.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // F_SETFL replaces the whole set of status flags, hence the read first.
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        file.error_ = errno;
        return file;
    }
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    file.fd_ = std::move(fd);
    return file;
}

std::int64_t ReadableFile::readAt(void* buffer, std::size_t count, std::uint64_t offset) const {
    auto* next = static_cast<char*>(buffer);
    std::size_t done = 0;
    // pread may return less than asked. With 10 bytes, offset 4 and count 8, it gives 6, then 0,
    // and the result is 6.
    while (done < count) {
        const ssize_t got =
            ::pread(fd_.get(), next + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (got == 0) {
            break; // the end of the file
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

} // namespace quintumble
