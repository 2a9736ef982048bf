// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <streambuf>

namespace quintumble {

// An output stream buffer over a POSIX file descriptor that it does not own.
// The standard file streams cannot take a descriptor, and the high score writer
// needs one: it creates its file with O_EXCL and syncs it before the rename.
// A failed write(2) makes overflow/sync report failure, so the stream goes bad.
class DescriptorBuffer final : public std::streambuf {
  public:
    DescriptorBuffer() = default;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    void attach(int fd);
    // Forgets the descriptor and drops anything not yet written.
    void detach();

  protected:
    int_type overflow(int_type ch) override;
    int sync() override;

  private:
    bool drain();

    int fd_ = -1;
    std::array<char, 64> buffer_{};
};

} // namespace quintumble
