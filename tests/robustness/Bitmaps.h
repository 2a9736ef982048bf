// SPDX-License-Identifier: MIT
#pragma once

// Windows bitmaps of every common kind, written here byte by byte from a picture
// of colour indexes, so that a face reader can be held against the picture the
// file was made from. Written plainly from the format's description and kept
// apart from the game's reader: the two share no code.

#include <QByteArray>
#include <QImage>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quintumble::test {

// A picture as indexes into its table of colours, rows from the top.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    QVector<QRgb> table;
    std::vector<std::uint8_t> indexes;

    std::uint8_t at(int x, int y) const {
        return indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    }
    QRgb colour(int x, int y) const { return table[at(x, y)]; }

    // The picture as a player sees it.
    QImage image() const {
        QImage out(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.setPixel(x, y, colour(x, y) | 0xff000000U);
        return out;
    }
};

// Colours whose channels are all 0 or 255 come out alike from every way of
// widening a 5- or 6-bit channel; the others only in formats with a table or
// with 8 bits a channel.
inline QVector<QRgb> pureColours() {
    return {qRgb(0, 0, 0),     qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
            qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 255)};
}

inline QVector<QRgb> sixteenColours() {
    QVector<QRgb> colours = pureColours();
    colours += {qRgb(0, 0, 128),     qRgb(234, 235, 253), qRgb(17, 99, 201),  qRgb(128, 64, 32),
                qRgb(250, 128, 114), qRgb(1, 2, 3),       qRgb(90, 200, 160), qRgb(127, 127, 127)};
    return colours;
}

// A pattern that tells rows and columns apart, with what run-length coding has
// to handle: runs, stretches of differing pixels, rows that end early in index 0
// (the tail a run-length row may leave out), rows that start with a stretch of
// index 0 (which it may jump over), and blank rows at the top (which it may
// leave out by ending the picture early).
inline IndexedPicture patterned(int width, int height, const QVector<QRgb>& colours) {
    IndexedPicture picture{width, height, colours, {}};
    const int inks = static_cast<int>(colours.size()) - 1; // index 0 is the ground
    for (int y = 0; y < height; ++y) {
        const int length = width - (y * 7) % std::max(1, width / 2);
        for (int x = 0; x < width; ++x) {
            int index = 0;
            if (y >= 3 && x < length && !(y % 4 == 0 && x < 6)) {
                index = (x >= 10 && x < 15) ? (x + y) % inks + 1 : (x / 3 + y) % inks + 1;
            }
            picture.indexes.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return picture;
}

enum class BmpHeader { Core, Info, V4, V5 };

struct BmpLayout {
    int bits = 24;
    BmpHeader header = BmpHeader::Info;
    std::uint32_t compression = 0; // 0 none, 1 8-bit runs, 2 4-bit runs, 3 bit fields
    bool topDown = false;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha, for bit fields
};

namespace detail {

inline void put16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>(value >> 8));
}

inline void put32(QByteArray& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

// A channel of 0 to 255 scaled to the bits of its mask, placed under the mask.
inline std::uint32_t underMask(int channel, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1U) == 0)
        ++shift;
    const std::uint32_t most = mask >> shift;
    return ((static_cast<std::uint32_t>(channel) * most + 127) / 255) << shift;
}

// The row of file order `row` in plain (uncompressed) form, padded to four bytes.
inline QByteArray plainRow(const IndexedPicture& picture, const BmpLayout& layout, int y) {
    QByteArray row;
    const std::array<std::uint32_t, 4> masks =
        layout.compression == 3 ? layout.masks
        : layout.bits == 16     ? std::array<std::uint32_t, 4>{0x7c00, 0x03e0, 0x001f, 0}
                                : std::array<std::uint32_t, 4>{0xff0000, 0xff00, 0xff, 0};
    int pending = 0, filled = 0;
    for (int x = 0; x < picture.width; ++x) {
        const QRgb c = picture.colour(x, y);
        if (layout.bits <= 8) {
            pending = (pending << layout.bits) | picture.at(x, y);
            filled += layout.bits;
            if (filled == 8) {
                row.append(static_cast<char>(pending));
                pending = filled = 0;
            }
        } else if (layout.bits == 24) {
            row.append(static_cast<char>(qBlue(c)));
            row.append(static_cast<char>(qGreen(c)));
            row.append(static_cast<char>(qRed(c)));
        } else {
            const std::uint32_t value = underMask(qRed(c), masks[0]) |
                                        underMask(qGreen(c), masks[1]) |
                                        underMask(qBlue(c), masks[2]) | underMask(255, masks[3]);
            if (layout.bits == 16)
                put16(row, static_cast<std::uint16_t>(value));
            else
                put32(row, value);
        }
    }
    if (filled > 0)
        row.append(static_cast<char>(pending << (8 - filled)));
    while (row.size() % 4 != 0)
        row.append('\0');
    return row;
}

// One row in runs: leading ground jumped over, equal pixels as runs, stretches of
// differing pixels in absolute mode, the ground at the end left out.
inline void runRow(QByteArray& out, const IndexedPicture& picture, int y, bool fourBits) {
    int end = picture.width;
    while (end > 0 && picture.at(end - 1, y) == 0)
        --end;
    int x = 0;
    while (x < end && picture.at(x, y) == 0)
        ++x;
    if (x >= 4) {
        out.append('\0');
        out.append('\2');
        out.append(static_cast<char>(x));
        out.append('\0');
    } else {
        x = 0;
    }
    auto pair = [&](int at) {
        const std::uint8_t first = picture.at(at, y);
        const std::uint8_t second = at + 1 < end ? picture.at(at + 1, y) : 0;
        return static_cast<char>(fourBits ? (first << 4) | second : first);
    };
    while (x < end) {
        int same = 1;
        while (x + same < end && same < 255 && picture.at(x + same, y) == picture.at(x, y))
            ++same;
        int differing = 1;
        while (x + differing < end && differing < 255 &&
               picture.at(x + differing, y) != picture.at(x + differing - 1, y))
            ++differing;
        if (same == 1 && differing >= 3) {
            out.append('\0');
            out.append(static_cast<char>(differing));
            QByteArray data;
            for (int k = 0; k < differing; k += fourBits ? 2 : 1)
                data.append(fourBits ? pair(x + k) : static_cast<char>(picture.at(x + k, y)));
            if (fourBits && differing % 2 == 1)
                data[data.size() - 1] = static_cast<char>(data.back() & 0xf0);
            if (data.size() % 2 == 1)
                data.append('\0');
            out += data;
            x += differing;
        } else {
            const std::uint8_t v = picture.at(x, y);
            out.append(static_cast<char>(same));
            out.append(static_cast<char>(fourBits ? (v << 4) | v : v));
            x += same;
        }
    }
}

} // namespace detail

// The whole file: file header, the chosen info header, bit fields, colour table
// and pixels.
inline QByteArray encodeBmp(const IndexedPicture& picture, const BmpLayout& layout) {
    using namespace detail;
    const bool indexed = layout.bits <= 8;
    const bool runs = layout.compression == 1 || layout.compression == 2;

    QByteArray pixels;
    for (int r = 0; r < picture.height; ++r) {
        const int y = layout.topDown ? r : picture.height - 1 - r;
        if (!runs) {
            pixels += plainRow(picture, layout, y);
            continue;
        }
        // Rows left blank after the last one with a pixel are left out entirely.
        bool anyLater = false;
        for (int later = r; later < picture.height && !anyLater; ++later)
            for (int x = 0; x < picture.width && !anyLater; ++x)
                anyLater = picture.at(x, layout.topDown ? later : picture.height - 1 - later) != 0;
        if (!anyLater)
            break;
        runRow(pixels, picture, y, layout.compression == 2);
        pixels.append('\0');
        pixels.append('\0'); // end of the row
    }
    if (runs) {
        pixels.append('\0');
        pixels.append('\1'); // end of the picture
    }

    QByteArray info;
    const int headerSize = layout.header == BmpHeader::Core   ? 12
                           : layout.header == BmpHeader::Info ? 40
                           : layout.header == BmpHeader::V4   ? 108
                                                              : 124;
    const int height = layout.topDown ? -picture.height : picture.height;
    put32(info, static_cast<std::uint32_t>(headerSize));
    if (layout.header == BmpHeader::Core) {
        put16(info, static_cast<std::uint16_t>(picture.width));
        put16(info, static_cast<std::uint16_t>(height));
        put16(info, 1);
        put16(info, static_cast<std::uint16_t>(layout.bits));
    } else {
        put32(info, static_cast<std::uint32_t>(picture.width));
        put32(info, static_cast<std::uint32_t>(height));
        put16(info, 1);
        put16(info, static_cast<std::uint16_t>(layout.bits));
        put32(info, layout.compression);
        put32(info, static_cast<std::uint32_t>(pixels.size()));
        put32(info, 2835); // 72 dots an inch
        put32(info, 2835);
        // A full table is usually given as 0 colours used, which means all of them.
        const bool fullTable = indexed && picture.table.size() == (1 << layout.bits);
        put32(info, indexed && !fullTable ? static_cast<std::uint32_t>(picture.table.size()) : 0);
        put32(info, 0);
        if (layout.header != BmpHeader::Info) {
            for (std::uint32_t mask : layout.masks)
                put32(info, layout.compression == 3 ? mask : 0);
            put32(info, 0x73524742); // sRGB
            info.append(QByteArray(36 + 12, '\0'));
            if (layout.header == BmpHeader::V5)
                info.append(QByteArray(16, '\0'));
        } else if (layout.compression == 3) {
            for (int k = 0; k < 3; ++k)
                put32(info, layout.masks[static_cast<std::size_t>(k)]);
        }
    }
    QByteArray table;
    if (indexed) {
        for (QRgb c : picture.table) {
            table.append(static_cast<char>(qBlue(c)));
            table.append(static_cast<char>(qGreen(c)));
            table.append(static_cast<char>(qRed(c)));
            if (layout.header != BmpHeader::Core)
                table.append('\0');
        }
        // A core header's table always has all 2^bits entries.
        if (layout.header == BmpHeader::Core)
            table.append(QByteArray(3 * ((1 << layout.bits) - picture.table.size()), '\0'));
    }
    QByteArray file("BM");
    const auto pixelsAt = static_cast<std::uint32_t>(14 + info.size() + table.size());
    put32(file, pixelsAt + static_cast<std::uint32_t>(pixels.size()));
    put32(file, 0);
    put32(file, pixelsAt);
    return file + info + table + pixels;
}

} // namespace quintumble::test
