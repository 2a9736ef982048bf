// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace quintumble {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A picture in memory, rows from the top.
class Image {
  public:
    Image(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Rgb colour) { pixels_[index(x, y)] = colour; }

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// The bytes of a 24-bit uncompressed Windows bitmap: BITMAPFILEHEADER,
// BITMAPINFOHEADER, then the rows bottom-up, each padded to four bytes.
std::vector<std::uint8_t> encodeBmp(const Image& image);

} // namespace quintumble
