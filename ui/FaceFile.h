// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Reading a die face file: a picture file under one of the face names, read
// anew from the disk every time a place changes. No widget here: the reader
// is plain file and picture code, so it can be tested and fuzzed on its own.

#include <QImage>
#include <QString>

#include <stdexcept>

namespace quintumble {

// A picture file that could not be shown; the message is the player's.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A place shows its face unscaled from the top-left corner, so only this many
// pixels of it in each direction are ever seen.
inline constexpr int kShownFaceSide = 49;

// The most pixels a face read may have, as many as 2048 x 2048 hold: far beyond
// what a place shows, and a bound on what a hostile header can make the reader
// decode. It bounds the area, not a side, so a long narrow picture is read too.
inline constexpr int kLargestFaceSide = 2048;
inline constexpr std::int64_t kLargestFacePixels =
    std::int64_t{kLargestFaceSide} * kLargestFaceSide;

// Whether a picture of this size is small enough to be read.
constexpr bool faceSizeAllowed(std::int64_t width, std::int64_t height) {
    return width <= kLargestFacePixels && height <= kLargestFacePixels &&
           width * height <= kLargestFacePixels;
}

// Of a bitmap without compression only the shown rows are read, whatever its
// size, and only their shown pixels where they lie far apart. Any other face is
// decoded whole, or, in a bottom-up run-length bitmap, up to its top rows,
// which come last: such a face may have no more pixels than 64 x 64, which
// costs about ten times a 49 x 49 bitmap at most.
inline constexpr int kLargestWholeFaceSide = 64;
inline constexpr std::int64_t kLargestWholeFacePixels =
    std::int64_t{kLargestWholeFaceSide} * kLargestWholeFaceSide;
// The decoders of the other formats also spend time on every byte they are
// given, pixels or not (chunks, comments), so such a file may hold no more
// bytes than the largest of its pictures takes uncompressed at 4 bytes a pixel.
inline constexpr std::int64_t kLargestOtherFormatBytes = kLargestWholeFacePixels * 4;

// Reads a face file and returns what a place shows of it: its top-left
// kShownFaceSide x kShownFaceSide pixels, or all of a smaller picture. Nothing
// more of the picture is kept. A face is a Windows bitmap, read by our own
// code, or a PNG, GIF or binary netpbm (PBM, PGM, PPM) picture, each known by its
// first bytes and read by Qt's decoder of that format alone; every decode runs
// once. Throws PictureError with "Cannot open file <name>" when the file cannot
// be opened, and "File <name> is not a valid picture: <why>" when it holds no
// picture the game can show.
QImage readPictureFile(const QString& fileName);

} // namespace quintumble
