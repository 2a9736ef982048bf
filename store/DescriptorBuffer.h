// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <streambuf>

namespace quintumble {

// A stream buffer over a POSIX file descriptor that it does not own, for reading
// or for writing. The standard file streams cannot take a descriptor, and the
// high score store needs one: it reads the file it has checked (not whatever the
// name leads to a moment later), and it creates its new file with O_EXCL and
// syncs it before the rename. A failed read(2) or write(2) is remembered
// (failed()); a failed write also makes overflow/sync report failure, so the
// stream goes bad.
class DescriptorBuffer final : public std::streambuf {
  public:
    DescriptorBuffer() = default;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    void attach(int fd);
    // Forgets the descriptor and drops anything not yet read or written.
    void detach();
    bool failed() const { return failed_; }

  protected:
    int_type underflow() override;
    int_type overflow(int_type ch) override;
    int sync() override;

  private:
    bool drain();

    int fd_ = -1;
    bool failed_ = false;
    std::array<char, 64> input_{};
    std::array<char, 64> output_{};
};

} // namespace quintumble
