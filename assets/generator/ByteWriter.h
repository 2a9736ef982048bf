// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quintumble {

// Little-endian byte output for the file headers, independent of the host's byte order.
class ByteWriter {
  public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    // The low byte goes first: 0x1234 is written as 34 12. The wider writers build on this one.
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    // The cast keeps the two's complement bits, so -2 goes out as FE FF.
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // Adds neither length nor padding, so a three-letter tag must bring its own trailing space.
    void tag(std::string_view fourCc) {
        for (char c : fourCc)
            u8(static_cast<std::uint8_t>(c));
    }

    // Moves the buffer out, so it is the last call on a writer.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quintumble
