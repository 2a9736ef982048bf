// SPDX-License-Identifier: MIT
#include "ui/FaceFile.h"

#include "files/ReadableFile.h"
#include "ui/DeveloperLog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quintumble {
namespace {

// What Qt's decoder may allocate for a face in another format, in megabytes:
// its at most 64 x 64 pixels take 32 kB at 8 bytes a pixel (16-bit channels
// with alpha).
constexpr int kDecodeLimitMegabytes = 1;

// The first bytes of a file are read at once: all of a face in another format,
// the headers and colour table of any bitmap, and all of a 49 x 49 face.
constexpr std::size_t kFirstRead = kLargestOtherFormatBytes;

// Why a file is no picture, in the player's words and language; a reason that Qt or the
// system gives stays in its own words.
QString emptyFile() {
    //: Why a face file cannot be shown.
    return QCoreApplication::translate("quintumble::FaceFile", "the file is empty");
}
QString partMissing() {
    //: Why a face file cannot be shown.
    return QCoreApplication::translate("quintumble::FaceFile", "part of the picture is missing");
}
QString damaged() {
    //: Why a face file cannot be shown.
    return QCoreApplication::translate("quintumble::FaceFile", "the picture's data is damaged");
}
QString unreadable() {
    //: Why a face file cannot be shown.
    return QCoreApplication::translate("quintumble::FaceFile", "the file could not be read");
}
QString noPictureFormat() {
    //: Why a face file cannot be shown.
    return QCoreApplication::translate("quintumble::FaceFile",
                                       "the file is no picture in a format the game can read");
}
QString missingColours() {
    //: Why a face file cannot be shown.
    return QCoreApplication::translate(
        "quintumble::FaceFile", "the picture uses colours that its colour table does not have");
}
QString tooLarge(qint64 width, qint64 height) {
    //: Why a face file cannot be shown: its width and height, and the largest square's side.
    return QCoreApplication::translate(
               "quintumble::FaceFile",
               "the picture is too large: it is %1 x %2 pixels, and a face may have no more pixels "
               "than %3 x %3")
        .arg(width)
        .arg(height)
        .arg(kLargestFaceSide);
}
QString impossibleSize(qint64 width, qint64 height) {
    //: Why a face file cannot be shown: the width and height its header claims.
    return QCoreApplication::translate(
               "quintumble::FaceFile",
               "the file gives the picture an impossible size of %1 x %2 pixels")
        .arg(width)
        .arg(height);
}
QString tooLargeToReadWhole(qint64 width, qint64 height) {
    //: Why a face file cannot be shown: its width and height, and the largest square's side
    //: for a face that is not a bitmap without compression (a run-length compressed bitmap,
    //: a PNG, GIF or PPM picture).
    return QCoreApplication::translate(
               "quintumble::FaceFile",
               "the picture is too large: it is %1 x %2 pixels, and a face other than an "
               "uncompressed bitmap may have no more pixels than %3 x %3")
        .arg(width)
        .arg(height)
        .arg(kLargestWholeFaceSide);
}
QString fileTooLarge(quint64 bytes) {
    //: Why a face file cannot be shown: its size, and the most a face in a format other than
    //: a bitmap may have, both in bytes.
    return QCoreApplication::translate(
               "quintumble::FaceFile",
               "the file is too large: it has %1 bytes, and a face in a format other than a "
               "bitmap may have no more than %2 bytes")
        .arg(bytes)
        .arg(kLargestOtherFormatBytes);
}
QString unknownBitmap(const QString& kind) {
    //: Why a face file cannot be shown: %1 says what kind of bitmap it is.
    return QCoreApplication::translate("quintumble::FaceFile",
                                       "the game cannot read this kind of bitmap (%1)")
        .arg(kind);
}

[[noreturn]] void cannotOpen(const QString& fileName) {
    //: An error: the face file %1 cannot be opened. The game adds a full stop.
    throw PictureError(QCoreApplication::translate("quintumble::FaceFile", "Cannot open file %1")
                           .arg(fileName)
                           .toStdString());
}

[[noreturn]] void notAPicture(const QString& fileName, const QString& reason) {
    //: An error: the file %1 holds no picture the game can show, for the reason %2.
    throw PictureError(
        QCoreApplication::translate("quintumble::FaceFile", "File %1 is not a valid picture: %2")
            .arg(fileName, reason)
            .toStdString());
}

// Refuses a picture that is decoded whole and is larger than such a face may be.
void checkWholeSize(const QString& fileName, qint64 width, qint64 height) {
    if (!faceSizeAllowed(width, height))
        notAPicture(fileName, tooLarge(width, height));
    if (width * height > kLargestWholeFacePixels)
        notAPicture(fileName, tooLargeToReadWhole(width, height));
}

std::uint32_t littleEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// One colour channel under a bit mask, widened to 8 bits.
class Channel {
  public:
    explicit Channel(std::uint32_t mask = 0) : mask_(mask) {
        while (mask != 0 && (mask & 1U) == 0) {
            mask >>= 1;
            ++shift_;
        }
        most_ = mask;
    }
    int operator()(std::uint32_t pixel) const {
        if (most_ == 0)
            return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<int>((value * 255 + most_ / 2) / most_);
    }

  private:
    std::uint32_t mask_;
    int shift_ = 0;
    std::uint64_t most_ = 0;
};

// A Windows bitmap ("BM"), read by our own code: it reads only what a place
// shows, names the reason for every refusal, and gives every pixel a defined
// colour. Pixels that a run-length bitmap leaves out (by ending a row or the
// picture early, or jumping ahead) are a legal part of the format; they take
// the first colour of the table, as on a freshly cleared bitmap. A place is
// never transparent, so an alpha channel is not used.
class BitmapReader {
  public:
    BitmapReader(const ReadableFile& file, const QString& name, std::vector<std::uint8_t> head)
        : file_(file), name_(name), head_(std::move(head)) {}

    QImage read() {
        readHeaders();
        shownWidth_ = static_cast<int>(std::min<qint64>(width_, kShownFaceSide));
        shownHeight_ = static_cast<int>(std::min<qint64>(rows_, kShownFaceSide));
        std::vector<QRgb> shown(static_cast<std::size_t>(shownWidth_) *
                                static_cast<std::size_t>(shownHeight_));
        if (compression_ == kRuns8 || compression_ == kRuns4)
            readRuns(shown);
        else
            readPlain(shown);
        QImage picture(shownWidth_, shownHeight_, QImage::Format_RGB32);
        for (int y = 0; y < shownHeight_; ++y)
            std::memcpy(picture.scanLine(y), shown.data() + std::size_t(y) * shownWidth_,
                        std::size_t(shownWidth_) * sizeof(QRgb));
        return picture;
    }

  private:
    static constexpr std::uint32_t kPlain = 0, kRuns8 = 1, kRuns4 = 2, kBitFields = 3, kJpeg = 4,
                                   kPng = 5, kAlphaBitFields = 6;
    // The sizes of the headers there are: OS/2's first (12) and second (16, 64),
    // and Windows's info header (40) with its later versions.
    static constexpr std::array<std::uint32_t, 8> kHeaderSizes{12, 16, 40, 52, 56, 64, 108, 124};
    // The kinds of bitmap the reader knows: a compression and its bits a pixel.
    struct Kind {
        std::uint32_t compression;
        int bits;
        bool operator==(const Kind&) const = default;
    };
    static constexpr Kind kKinds[] = {{kPlain, 1},          {kPlain, 2},      {kPlain, 4},
                                      {kPlain, 8},          {kPlain, 16},     {kPlain, 24},
                                      {kPlain, 32},         {kRuns8, 8},      {kRuns4, 4},
                                      {kBitFields, 16},     {kBitFields, 32}, {kAlphaBitFields, 16},
                                      {kAlphaBitFields, 32}};

    [[noreturn]] void refuse(const QString& reason) const { notAPicture(name_, reason); }

    // A field of the headers; the head holds every header there is.
    std::uint32_t field(std::size_t at, int count) const {
        if (at + static_cast<std::size_t>(count) > head_.size())
            refuse(partMissing());
        return littleEndian(head_.data() + at, count);
    }

    void readHeaders() {
        pixelsAt_ = field(10, 4);
        const std::uint32_t headerSize = field(14, 4);
        const bool core = headerSize == 12;
        if (std::find(kHeaderSizes.begin(), kHeaderSizes.end(), headerSize) == kHeaderSizes.end())
            //: A kind of bitmap the game cannot read: its header's size.
            refuse(unknownBitmap(
                QCoreApplication::translate("quintumble::FaceFile", "a header of %1 bytes")
                    .arg(headerSize)));
        if (head_.size() < 14 + headerSize)
            refuse(partMissing());
        qint64 height = 0;
        if (core) {
            width_ = field(18, 2);
            height = field(20, 2);
            bits_ = static_cast<int>(field(24, 2));
        } else {
            width_ = static_cast<std::int32_t>(field(18, 4));
            height = static_cast<std::int32_t>(field(22, 4));
            bits_ = static_cast<int>(field(28, 2));
            if (headerSize >= 40) {
                compression_ = field(30, 4);
                coloursUsed_ = field(46, 4);
            }
        }
        if (width_ <= 0 || height == 0 || height == INT_MIN)
            refuse(impossibleSize(width_, height));
        topDown_ = height < 0;
        rows_ = topDown_ ? -height : height;
        if (!faceSizeAllowed(width_, rows_))
            refuse(tooLarge(width_, rows_));
        checkKind(headerSize);
        if (compression_ == kRuns8 || compression_ == kRuns4)
            checkWholeSize(name_, width_, rows_);

        std::size_t tableAt = 14 + headerSize;
        std::array<std::uint32_t, 3> masks =
            bits_ == 16 ? std::array<std::uint32_t, 3>{0x7c00, 0x03e0, 0x001f}
                        : std::array<std::uint32_t, 3>{0xff0000, 0xff00, 0xff};
        if (compression_ == kBitFields || compression_ == kAlphaBitFields) {
            // Version 2 headers and later hold the masks; after a plain info
            // header they follow it.
            for (std::size_t k = 0; k < 3; ++k)
                masks[k] = field(14 + 40 + 4 * k, 4);
            if (headerSize == 40)
                tableAt += compression_ == kAlphaBitFields ? 16 : 12;
        }
        red_ = Channel(masks[0]);
        green_ = Channel(masks[1]);
        blue_ = Channel(masks[2]);

        if (bits_ <= 8) {
            const std::uint64_t entry = core ? 3 : 4;
            std::uint64_t count = std::uint64_t{1} << bits_;
            if (coloursUsed_ != 0)
                count = std::min<std::uint64_t>(count, coloursUsed_);
            // A table cut short by where the pixels begin has only what fits.
            const std::uint64_t end = std::min<std::uint64_t>(pixelsAt_, head_.size());
            count = end > tableAt ? std::min(count, (end - tableAt) / entry) : 0;
            for (std::uint64_t k = 0; k < count; ++k) {
                const std::uint8_t* c = head_.data() + tableAt + k * entry;
                table_.push_back(qRgb(c[2], c[1], c[0]));
            }
        }
    }

    void checkKind(std::uint32_t headerSize) const {
        const bool os2 = headerSize == 16 || headerSize == 64;
        if (compression_ == kJpeg && !os2)
            //: A kind of bitmap the game cannot read.
            refuse(unknownBitmap(QCoreApplication::translate("quintumble::FaceFile",
                                                             "compressed as a JPEG picture")));
        if (compression_ == kPng)
            //: A kind of bitmap the game cannot read.
            refuse(unknownBitmap(QCoreApplication::translate("quintumble::FaceFile",
                                                             "compressed as a PNG picture")));
        // OS/2's own headers give compressions 3 and 4 other meanings.
        const bool bitFields = compression_ == kBitFields || compression_ == kAlphaBitFields;
        const Kind kind{compression_, bits_};
        if ((os2 && bitFields) ||
            std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
            //: A kind of bitmap the game cannot read: its bits a pixel and its compression's
            //: number.
            refuse(unknownBitmap(QCoreApplication::translate("quintumble::FaceFile",
                                                             "%1 bits a pixel, compression %2")
                                     .arg(bits_)
                                     .arg(compression_)));
    }

    QRgb fromTable(std::uint32_t index) const {
        if (index >= table_.size())
            refuse(missingColours());
        return table_[index] | 0xff000000U;
    }

    // The shown pixels of one stored row, from its first byte.
    void decodeRow(const std::uint8_t* row, QRgb* out) const {
        for (int x = 0; x < shownWidth_; ++x) {
            if (bits_ <= 8) {
                const int bit = x * bits_;
                const int value = row[bit / 8] >> (8 - bits_ - bit % 8) & ((1 << bits_) - 1);
                out[x] = fromTable(static_cast<std::uint32_t>(value));
            } else if (bits_ == 24) {
                const std::uint8_t* p = row + 3 * x;
                out[x] = qRgb(p[2], p[1], p[0]);
            } else {
                const std::uint32_t pixel = littleEndian(row + x * (bits_ / 8), bits_ / 8);
                out[x] = qRgb(red_(pixel), green_(pixel), blue_(pixel));
            }
        }
    }

    // The file row that holds a shown row.
    std::uint64_t fileRow(int y) const {
        return topDown_ ? static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(rows_ - 1 - y);
    }

    // `count` bytes of the file from `at`: in the first read when it holds them.
    const std::uint8_t* bytesAt(std::uint64_t at, std::size_t count,
                                std::vector<std::uint8_t>& buffer) const {
        if (at + count <= head_.size())
            return head_.data() + at;
        buffer.resize(count);
        const std::int64_t got = file_.readAt(buffer.data(), count, at);
        if (got < 0)
            refuse(unreadable());
        if (static_cast<std::size_t>(got) != count)
            refuse(partMissing()); // the file shrank while it was read
        return buffer.data();
    }

    // Rows that lie close together are read in one piece, from the first shown
    // row to the last, under 800 kB, since one read costs less than one for
    // each row; of rows further apart only the shown pixels are read, row by
    // row, however wide the picture. Only the shown pixels are decoded.
    void readPlain(std::vector<QRgb>& shown) {
        const std::uint64_t stride = (static_cast<std::uint64_t>(width_) * bits_ + 31) / 32 * 4;
        if (file_.size() < pixelsAt_ + stride * static_cast<std::uint64_t>(rows_))
            refuse(partMissing());
        const std::size_t rowBytes = (static_cast<std::size_t>(shownWidth_) * bits_ + 7) / 8;
        const std::uint64_t firstAt =
            pixelsAt_ + std::min(fileRow(0), fileRow(shownHeight_ - 1)) * stride;
        const bool together = stride <= kFirstRead;
        std::vector<std::uint8_t> buffer;
        const std::uint8_t* rows =
            together ? bytesAt(firstAt, stride * std::size_t(shownHeight_ - 1) + rowBytes, buffer)
                     : nullptr;
        for (int y = 0; y < shownHeight_; ++y) {
            const std::uint64_t at = fileRow(y) * stride + pixelsAt_ - firstAt;
            decodeRow(together ? rows + at : bytesAt(firstAt + at, rowBytes, buffer),
                      shown.data() + std::size_t(y) * shownWidth_);
        }
    }

    // Walks the whole stream, since the top rows of a bottom-up bitmap come
    // last. A run is cut to the shown pixels at once, so a code costs the same
    // whether it stands for one pixel or for 255 that no place shows.
    void readRuns(std::vector<QRgb>& shown) {
        if (pixelsAt_ >= file_.size())
            refuse(partMissing());
        // No honest stream needs more than two bytes a pixel and a few a row;
        // past that, codes that move nothing could go on for the whole file.
        const std::uint64_t honest = 2 * static_cast<std::uint64_t>(width_ * rows_) +
                                     8 * static_cast<std::uint64_t>(rows_) + 4096;
        const std::uint64_t inFile = file_.size() - pixelsAt_;
        const auto length = static_cast<std::size_t>(std::min(honest, inFile));
        std::vector<std::uint8_t> buffer;
        const std::uint8_t* stream = bytesAt(pixelsAt_, length, buffer);
        std::size_t at = 0;
        auto take = [&](std::size_t count) {
            if (length - at < count) // the stream ends the picture too soon
                refuse(inFile > honest ? damaged() : partMissing());
            at += count;
            return stream + at - count;
        };

        const bool four = compression_ == kRuns4;
        std::vector<int> indexes(shown.size(), -1); // -1: a pixel the stream leaves out
        std::int64_t x = 0;
        std::int64_t row = 0; // in file order, always below rows_ here
        // Pixels x to x + count - 1 of the row take the colours index(0) onwards.
        auto paint = [&](int count, auto index) {
            const std::int64_t y = topDown_ ? row : rows_ - 1 - row;
            if (y < shownHeight_)
                for (std::int64_t k = 0; k < count && x + k < shownWidth_; ++k)
                    indexes[std::size_t(y * shownWidth_ + x + k)] = index(static_cast<int>(k));
            x += count;
        };
        auto nibble = [](std::uint8_t byte, int k) { return k % 2 == 0 ? byte >> 4 : byte & 0x0f; };
        bool ended = false;
        while (!ended && row < rows_) {
            // A stream that ends once every pixel was given lacks only its closing code.
            if (at == length && row == rows_ - 1 && x >= width_)
                break;
            const std::uint8_t* code = take(2);
            const std::uint8_t count = code[0];
            const std::uint8_t value = code[1];
            if (count > 0) {
                paint(count, [&](int k) { return four ? nibble(value, k) : value; });
            } else if (value == 0) { // the end of a row
                x = 0;
                ++row;
            } else if (value == 1) { // the end of the picture
                ended = true;
            } else if (value == 2) { // a jump right and up
                const std::uint8_t* jump = take(2);
                x += jump[0];
                row += jump[1];
            } else { // `value` pixels as they are, padded to a whole 16-bit word
                const int bytes = four ? (value + 1) / 2 : value;
                const std::uint8_t* data = take(std::size_t(bytes + bytes % 2));
                paint(value, [&](int k) { return four ? nibble(data[k / 2], k) : data[k]; });
            }
        }
        const QRgb ground = table_.empty() ? qRgb(0, 0, 0) : fromTable(0);
        for (std::size_t k = 0; k < shown.size(); ++k)
            shown[k] = indexes[k] < 0 ? ground : fromTable(static_cast<std::uint32_t>(indexes[k]));
    }

    const ReadableFile& file_;
    const QString& name_;
    std::vector<std::uint8_t> head_;
    std::uint64_t pixelsAt_ = 0;
    qint64 width_ = 0;
    qint64 rows_ = 0;
    bool topDown_ = false;
    int bits_ = 0;
    std::uint32_t compression_ = kPlain;
    std::uint32_t coloursUsed_ = 0;
    std::vector<QRgb> table_;
    Channel red_, green_, blue_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

// The formats besides bitmaps that a face may be in, known by their first
// bytes, with the name of Qt's decoder for each; nullptr for any other file.
const char* otherFormat(const std::vector<std::uint8_t>& head) {
    auto startsWith = [&](const char* magic, std::size_t length) {
        return head.size() >= length && std::memcmp(head.data(), magic, length) == 0;
    };
    if (startsWith("\x89PNG\r\n\x1a\n", 8))
        return "png";
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return "gif";
    // Binary netpbm only: Qt spends some 30 ns on each byte of the plain-text
    // kinds (P1 to P3), so that 16 kB of them cost as much as 35 faces.
    if (head.size() >= 2 && head[0] == 'P' && head[1] >= '4' && head[1] <= '6')
        return "ppm"; // Qt's netpbm decoder reads PBM, PGM and PPM alike
    return nullptr;
}

QString reasonFor(QImageReader::ImageReaderError error) {
    switch (error) {
    case QImageReader::UnsupportedFormatError:
        return noPictureFormat();
    case QImageReader::DeviceError:
    case QImageReader::FileNotFoundError:
        return unreadable();
    default:
        return damaged();
    }
}

// What gives a PNG its pixels: its signature, its critical chunks (their type
// begins with a capital) and its transparency, as far as they are whole. The
// rest is metadata, on which libpng spends time for each chunk and memory as
// much as a chunk claims, and none of which changes what a place shows.
QByteArray pngPixelChunks(const QByteArray& png) {
    QByteArray kept = png.left(8);
    qsizetype at = 8;
    while (png.size() - at >= 12) {
        const quint64 whole = quint64{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        if (whole > quint64(png.size() - at))
            break; // cut short: the decoder finds the rest missing
        const char* type = png.constData() + at + 4;
        if ((type[0] >= 'A' && type[0] <= 'Z') || std::memcmp(type, "tRNS", 4) == 0)
            kept.append(png.constData() + at, qsizetype(whole));
        at += qsizetype(whole);
    }
    return kept;
}

// A picture in another format, from the bytes already read, by Qt's decoder of
// that format alone: the decoders Qt would choose by content include vector
// ones, whose drawing time no size bounds.
QImage readOtherFormat(const std::vector<std::uint8_t>& bytes, std::uint64_t fileSize,
                       const char* format, const QString& fileName) {
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    QByteArray data = std::strcmp(format, "png") == 0 ? pngPixelChunks(file) : file;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    // Too many pixels is the more telling reason than too many bytes, so the
    // header's size is looked at first.
    const QSize size = reader.size();
    if (size.isValid())
        checkWholeSize(fileName, size.width(), size.height());
    if (fileSize > static_cast<std::uint64_t>(kLargestOtherFormatBytes))
        notAPicture(fileName, fileTooLarge(fileSize));
    // Decoded into a cleared picture wherever the header says what it will be,
    // so that no pixel can show what the memory held before.
    QImage picture(size, reader.imageFormat());
    picture.fill(0);
    if (!reader.read(&picture))
        notAPicture(fileName, reasonFor(reader.error()));
    checkWholeSize(fileName, picture.width(), picture.height());
    // Only what a place shows is kept.
    return picture.copy(0, 0, std::min(picture.width(), kShownFaceSide),
                        std::min(picture.height(), kShownFaceSide));
}

} // namespace

QImage readPictureFile(const QString& fileName) {
    // QPixmap::load would answer from its cache for a file that no longer
    // opens, so the file is opened and decoded here every time.
    const ReadableFile file = ReadableFile::open(QFile::encodeName(fileName).toStdString());
    if (!file.isOpen()) {
        // The player is told only that it cannot be opened; a developer hears why.
        qCDebug(logFaces).noquote()
            << fileName << "cannot be opened:"
            << (file.error() != 0 ? QString::fromLocal8Bit(std::strerror(file.error()))
                                  : QStringLiteral("it is not a regular file"));
        cannotOpen(fileName);
    }
    if (file.size() == 0)
        notAPicture(fileName, emptyFile());
    std::vector<std::uint8_t> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), kFirstRead)));
    const std::int64_t got = file.readAt(head.data(), head.size(), 0);
    if (got < 0)
        notAPicture(fileName, unreadable());
    head.resize(static_cast<std::size_t>(got));
    if (head.size() >= 2 && head[0] == 'B' && head[1] == 'M')
        return BitmapReader(file, fileName, std::move(head)).read();
    const char* format = otherFormat(head);
    if (format == nullptr)
        notAPicture(fileName, noPictureFormat());
    return readOtherFormat(head, file.size(), format, fileName);
}

} // namespace quintumble
