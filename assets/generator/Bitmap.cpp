// SPDX-License-Identifier: MIT
#include "Bitmap.h"

#include "ByteWriter.h"

namespace quintumble {

// Both factors are widened before multiplying, so the product is not computed in int. Neither may
// be negative, as the cast would turn it into a huge count.
Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::vector<std::uint8_t> encodeBmp(const Image& image) {
    constexpr std::uint32_t kFileHeaderSize = 14;
    constexpr std::uint32_t kInfoHeaderSize = 40;
    constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots per inch

    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // Rounds the row up to a multiple of four bytes: a width of 49 gives 147 bytes of colour and a
    // stride of 148.
    const std::uint32_t stride = (width * 3 + 3) & ~3U;
    const std::uint32_t imageSize = stride * height;
    const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;

    ByteWriter out;
    out.tag("BM");
    // The size of the whole file, headers included: for 49 x 49 pixels, 54 + 148 * 49 = 7306.
    out.u32(dataOffset + imageSize);
    out.u16(0);
    out.u16(0);
    out.u32(dataOffset);

    out.u32(kInfoHeaderSize);
    out.i32(static_cast<std::int32_t>(width));
    out.i32(static_cast<std::int32_t>(height)); // positive: bottom-up rows
    out.u16(1);                                 // planes
    out.u16(24);                                // bits per pixel
    out.u32(0);                                 // BI_RGB, no compression
    out.u32(imageSize);
    out.i32(kPixelsPerMetre);
    out.i32(kPixelsPerMetre);
    out.u32(0); // colours used: none, there is no palette
    out.u32(0);

    // Image keeps its top row first, so counting y down yields the bottom-up order that the
    // positive height announces. Within a pixel the format wants blue, green, red.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.pixel(x, y);
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
        }
        // Fills the row up to the stride, one zero byte at width 49 and none when width * 3 is
        // already a multiple of four.
        for (std::uint32_t pad = width * 3; pad < stride; ++pad)
            out.u8(0);
    }
    return out.take();
}

} // namespace quintumble
