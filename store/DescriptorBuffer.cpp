// SPDX-License-Identifier: MIT
#include "DescriptorBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace quintumble {

// Buffers a stream over a file descriptor that attach and detach neither open nor close. Reads
// refill the input array through underflow; written characters gather in the output array until
// overflow or sync has drain send them. Call sync before detach or another attach, since both drop
// whatever is still buffered.
void DescriptorBuffer::attach(int fd) {
    fd_ = fd;
    failed_ = false;
    setg(input_.data(), input_.data(), input_.data());
    setp(output_.data(), output_.data() + output_.size());
}

void DescriptorBuffer::detach() {
    fd_ = -1;
    // With null areas the next read or write must go through underflow or overflow, which fail on
    // the negative descriptor.
    setg(nullptr, nullptr, nullptr);
    setp(nullptr, nullptr);
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    if (fd_ < 0 || failed_) {
        return traits_type::eof();
    }
    for (;;) {
        const ssize_t got = ::read(fd_, input_.data(), input_.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failed_ = true;
        }
        if (got <= 0) {
            return traits_type::eof();
        }
        setg(input_.data(), input_.data(), input_.data() + got);
        // The conversion keeps a 0xFF byte distinct from end of file.
        return traits_type::to_int_type(input_[0]);
    }
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
    if (!drain()) {
        return traits_type::eof();
    }
    // The drained array has room for ch; an eof ch only asks for the drain and still returns
    // success.
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int DescriptorBuffer::sync() {
    return drain() ? 0 : -1;
}

bool DescriptorBuffer::drain() {
    if (fd_ < 0) {
        return false;
    }
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed_ = true;
            return false;
        }
        if (written == 0) {
            failed_ = true;
            return false; // no progress: give up rather than spin
        }
        // A write may take only part: of 1000 bytes with 600 taken, the loop sends the other 400.
        next += written;
    }
    setp(output_.data(), output_.data() + output_.size());
    return true;
}

} // namespace quintumble
