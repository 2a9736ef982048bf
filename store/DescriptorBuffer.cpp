// SPDX-License-Identifier: MIT
#include "DescriptorBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace quintumble {

void DescriptorBuffer::attach(int fd) {
    fd_ = fd;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void DescriptorBuffer::detach() {
    fd_ = -1;
    setp(nullptr, nullptr);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
    if (!drain()) {
        return traits_type::eof();
    }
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
            return false;
        }
        if (written == 0) {
            return false; // no progress: give up rather than spin
        }
        next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

} // namespace quintumble
