// SPDX-License-Identifier: MIT
#include "DieImage.h"

#include "Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quintumble {
namespace {

// Face pictures are 49 x 49; this bound only keeps a hostile file from
// making the decoder allocate without limit.
constexpr int kDecodeLimitMegabytes = 16;

// A picture control as a screen reader sees it: a graphic with a name (which
// place it is) and a value (what it shows). The value also serves as the
// description, the text that AT-SPI screen readers read out for a graphic.
class DieImageAccessible final : public QAccessibleWidget {
  public:
    explicit DieImageAccessible(DieImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const auto* image = static_cast<const DieImage*>(widget());
        if (t == QAccessible::Value ||
            (t == QAccessible::Description && image->accessibleDescription().isEmpty()))
            return image->accessibleValue();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleDieImage(const QString&, QObject* object) {
    if (auto* image = qobject_cast<DieImage*>(object))
        return new DieImageAccessible(image);
    return nullptr;
}

} // namespace

DieImage::DieImage(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleDieImage);
        return true;
    }();
    Q_UNUSED(accessible);
    setFixedSize(49, 49);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DieImage::setPicture(const QImage& picture) {
    picture_ = picture;
    draw_ = nullptr;
    update();
}

void DieImage::setDrawnPicture(PictureDrawing draw, const QImage& drawn) {
    picture_ = drawn;
    draw_ = draw;
    update();
}

void DieImage::setAccessibleValue(const QString& value) {
    if (value == accessibleValue_)
        return;
    accessibleValue_ = value;
    // Without a screen reader Qt drops these at once.
    QAccessibleValueChangeEvent valueChanged(this, value);
    QAccessible::updateAccessibility(&valueChanged);
    QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
}

namespace {

[[noreturn]] void cannotOpen(const QString& fileName) {
    throw PictureError(QStringLiteral("Cannot open file %1").arg(fileName).toStdString());
}

[[noreturn]] void notAPicture(const QString& fileName, const QString& reason) {
    throw PictureError(
        QStringLiteral("File %1 is not a valid picture: %2").arg(fileName, reason).toStdString());
}

// Opens a face file for reading, or returns -1. The open never waits: a fifo under
// the name would otherwise stall the game until someone wrote to it, and a device
// could feed the decoder without end. Only a regular file can hold a picture.
int openRegularFile(const QString& fileName) {
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Decodes the whole file from its start into picture, which the decoders fill in
// place when its size and format are those of the file's picture.
bool decodeInto(QFile& file, QImage& picture, QString& error) {
    if (!file.seek(0)) {
        error = file.errorString();
        return false;
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    if (reader.read(&picture))
        return true;
    error = reader.errorString();
    return false;
}

// Compares the pixels only, by their stored values: not the padding at the end
// of a row, and not through a colour table that an index may lie outside of.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    if (a.depth() < 8) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixelIndex(x, y) != b.pixelIndex(x, y))
                    return false;
        return true;
    }
    const auto rowBytes =
        static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.depth() / 8);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

std::uint32_t littleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// The game's own faces are uncompressed 24-bit bitmaps. Their header says exactly
// how many bytes the pixels take, so a file cut short is told by its size alone,
// and the rows are copied straight into the picture: one read instead of the
// general decoder's three. Any other kind of file returns nothing here.
std::optional<QImage> readPlainBitmap(QFile& file, const QString& fileName) {
    constexpr int kHeaderBytes = 54;
    unsigned char header[kHeaderBytes];
    if (file.peek(reinterpret_cast<char*>(header), kHeaderBytes) != kHeaderBytes)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(littleEndian(header + 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(header + 22, 4));
    const std::uint32_t pixelsAt = littleEndian(header + 10, 4);
    if (header[0] != 'B' || header[1] != 'M' || littleEndian(header + 14, 4) != 40 ||
        littleEndian(header + 26, 2) != 1 || littleEndian(header + 28, 2) != 24 ||
        littleEndian(header + 30, 4) != 0 || width < 1 || width > 1024 || height == 0 ||
        height < -1024 || height > 1024 || pixelsAt < kHeaderBytes)
        return std::nullopt;
    const int rows = std::abs(height);
    const qint64 stride = (qint64{width} * 3 + 3) / 4 * 4;
    if (file.size() < qint64{pixelsAt} + stride * rows)
        notAPicture(fileName, QStringLiteral("part of the picture is missing"));
    if (!file.seek(pixelsAt))
        notAPicture(fileName, file.errorString());
    const QByteArray pixels = file.read(stride * rows);
    if (pixels.size() != stride * rows)
        notAPicture(fileName, QStringLiteral("part of the picture is missing"));
    QImage picture(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const int from = height > 0 ? rows - 1 - y : y;
        const auto* in = reinterpret_cast<const unsigned char*>(pixels.constData()) + stride * from;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return picture;
}

} // namespace

QImage readPictureFile(const QString& fileName) {
    // QPixmap::load would answer from its cache for a file that no longer
    // opens, so the file is opened and decoded here every time.
    const int fd = openRegularFile(fileName);
    if (fd < 0)
        cannotOpen(fileName);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cannotOpen(fileName);
    }
    if (std::optional<QImage> plain = readPlainBitmap(file, fileName))
        return *plain;
    QImage first;
    QString error;
    if (!decodeInto(file, first, error))
        notAPicture(fileName, error);
    // A decoder may stop where a file ends too soon, or skip pixels as a run-length
    // bitmap may, and hand back a picture whose missing pixels are whatever the
    // memory held. So the file is decoded again into a picture of all zero bits
    // and into one of all one bits: a pixel the file gives comes out the same in
    // both, and a file that leaves any pixel out is no valid picture.
    const QSize size = first.size();
    const QImage::Format format = first.format();
    first = QImage();
    QImage zeros(size, format);
    QImage ones(size, format);
    if (zeros.isNull() || ones.isNull())
        notAPicture(fileName, QStringLiteral("not enough memory"));
    std::memset(zeros.bits(), 0x00, static_cast<std::size_t>(zeros.sizeInBytes()));
    std::memset(ones.bits(), 0xff, static_cast<std::size_t>(ones.sizeInBytes()));
    if (!decodeInto(file, zeros, error) || !decodeInto(file, ones, error))
        notAPicture(fileName, error);
    if (!samePixels(zeros, ones))
        notAPicture(fileName, QStringLiteral("part of the picture is missing"));
    return zeros;
}

void DieImage::loadFromFile(const QString& fileName) {
    QImage image = readPictureFile(fileName);
    // Painted at the next pass of the event loop: when the handler ends, or when
    // an error box opens because a later step failed, so every face that
    // loaded is on screen before the player reads the error.
    setPicture(image);
}

void DieImage::paintEvent(QPaintEvent*) {
    // The carried pictures are drawn for the screen they are on; only a move
    // to a screen of another density draws them again.
    if (draw_) {
        const int scale = pictureScale(devicePixelRatioF());
        if (picture_.devicePixelRatio() != scale)
            picture_ = draw_(scale);
    }
    QPainter painter(this);
    // A face file on a dense screen is shown at its size in window pixels,
    // each pixel a sharp block; only a picture drawn finer than the screen
    // (a fractional ratio) is shrunk smoothly.
    if (picture_.devicePixelRatio() > devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture_);
}

void DieImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void DieImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// The second press of a double click is not a new click.
void DieImage::mouseDoubleClickEvent(QMouseEvent*) {}

} // namespace quintumble
