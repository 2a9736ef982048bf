// SPDX-License-Identifier: MIT
// Face files of every kind under a face's name. Bitmaps as paint programs write
// them are shown, as much of them as a place shows. Broken or strange files,
// made here from a real generated face, must each give an error that names the
// file and says why in the player's words, leave the place showing what it
// showed, come back at once (a hang aborts the run through the watchdog) and
// keep memory within the reader's own bound, whatever the file claims.

#include "Bitmaps.h"
#include "GuiSupport.h"
#include "HostileFaces.h"
#include "Robustness.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtEndian>

#include <chrono>
#include <climits>
#include <memory>
#include <sys/stat.h>

using namespace quintumble;
using namespace quintumble::test;
using namespace std::chrono_literals;

namespace {

enum class Refusal { CannotOpen, NotAPicture };

// What a test row does to the file: it gets the name and the bytes of a real face.
using FileMaker = std::function<void(const QString& name, const QByteArray& face)>;

constexpr qint64 kMegabyte = 1024 * 1024;
// Far above what a 49 x 49 face needs and far below what the hostile headers
// claim: only the decoder's allocation limit can keep a load under it.
constexpr long long kMemoryBoundKb = 200 * 1024;

// Rows of a 49 x 49 face at 24 bits: 147 bytes padded to 148, after a 54-byte header.
constexpr qsizetype kHeader = 54;
constexpr qsizetype kRow = 148;

void put(const QString& name, const QByteArray& bytes, qint64 size = -1) {
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    QCOMPARE(file.write(bytes), bytes.size());
    // Growing the file afterwards leaves a hole: a large file made at once, without
    // writing or storing its bytes.
    if (size >= 0)
        QVERIFY(file.resize(size));
}

// The face with its bitmap header changed to other dimensions and depth.
QByteArray withHeader(QByteArray face, qint32 width, qint32 height, quint16 bits = 24) {
    qToLittleEndian<qint32>(width, face.data() + 18);
    qToLittleEndian<qint32>(height, face.data() + 22);
    qToLittleEndian<quint16>(bits, face.data() + 28);
    return face;
}

// An 8 x 8 bitmap of 8-bit runs with a two-colour table whose first code is
// "end of bitmap".
QByteArray runLengthEndingAtOnce() {
    return runLengthBitmap(8, 8, QByteArray::fromHex("0001"));
}

QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // red, green, blue
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

QByteArray gifClaiming(quint16 width, quint16 height) {
    QByteArray gif("GIF89a");
    QByteArray size(4, '\0');
    qToLittleEndian<quint16>(width, size.data());
    qToLittleEndian<quint16>(height, size.data() + 2);
    gif += size + QByteArray("\x00\x00\x00", 3);                    // no colour table
    gif += QByteArray(",\0\0\0\0", 5) + size + QByteArray(1, '\0'); // one frame, all of it
    gif += QByteArray::fromHex("0802440100") + ";";
    return gif;
}

// The picture as a file in one of the formats Qt writes.
QByteArray written(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        qFatal("cannot write a %s: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// The picture as a GIF, coded as plainly as the format allows: every pixel its
// own 9-bit code, and the code table cleared before it would need wider codes.
QByteArray gifOf(const IndexedPicture& picture) {
    QByteArray gif("GIF89a");
    QByteArray size(4, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(picture.width), size.data());
    qToLittleEndian<quint16>(static_cast<quint16>(picture.height), size.data() + 2);
    gif += size + QByteArray("\xf7\x00\x00", 3); // a table of 256 colours follows
    for (int k = 0; k < 256; ++k) {
        const QRgb c = k < picture.table.size() ? picture.table[k] : 0;
        gif += static_cast<char>(qRed(c));
        gif += static_cast<char>(qGreen(c));
        gif += static_cast<char>(qBlue(c));
    }
    gif += QByteArray(",\0\0\0\0", 5) + size + QByteArray(1, '\0') + QByteArray(1, '\x08');
    QByteArray codes;
    quint32 bits = 0;
    int filled = 0;
    auto code = [&](quint32 value) {
        bits |= value << filled;
        for (filled += 9; filled >= 8; filled -= 8, bits >>= 8)
            codes.append(static_cast<char>(bits & 0xff));
    };
    constexpr quint32 kClear = 256, kEnd = 257;
    code(kClear);
    for (std::size_t k = 0; k < picture.indexes.size(); ++k) {
        if (k > 0 && k % 250 == 0)
            code(kClear);
        code(picture.indexes[k]);
    }
    code(kEnd);
    if (filled > 0)
        codes.append(static_cast<char>(bits & 0xff));
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += static_cast<char>(block.size()) + block;
    }
    return gif + QByteArray(1, '\0') + ";";
}

// The reasons a player reads after "File <name> is not a valid picture: ".
const QString kPartMissing = QStringLiteral("part of the picture is missing");
QString tooLarge(int width, int height) {
    return QStringLiteral("the picture is too large: it is %1 x %2 pixels, and a face may have no "
                          "more pixels than 2048 x 2048")
        .arg(width)
        .arg(height);
}
QString tooLargeToReadWhole(int width, int height) {
    return QStringLiteral("the picture is too large: it is %1 x %2 pixels, and a face other than "
                          "an uncompressed bitmap may have no more pixels than 64 x 64")
        .arg(width)
        .arg(height);
}
QString impossibleSize(qint64 width, qint64 height) {
    return QStringLiteral("the file gives the picture an impossible size of %1 x %2 pixels")
        .arg(width)
        .arg(height);
}

// Where two pictures first differ, or nothing when they are the same.
QString firstDifference(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size())
        return QStringLiteral("%1 x %2 pixels where %3 x %4 were expected")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is #%3 where #%4 was expected")
                    .arg(x)
                    .arg(y)
                    .arg(seen.pixel(x, y) & 0xffffffU, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xffffffU, 6, 16, QLatin1Char('0'));
    return {};
}

QByteArray randomBytes(qint64 count) {
    QRandomGenerator random(20240101); // the same garbage on every run
    QByteArray bytes(count, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), static_cast<qsizetype>(count / 4));
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(FileMaker)
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(IndexedPicture)
Q_DECLARE_METATYPE(BmpLayout)

class FaceFilesTest : public WindowTest {
    Q_OBJECT

    QByteArray face; // the bytes of a real generated face

    // Loads name into a place that shows another face, through the control the
    // window uses, and checks what the player would see.
    void refusedAndKept(const QString& name, Refusal refusal, const QString& reason) {
        DieImage place;
        const QImage previous = readPictureFile(QStringLiteral("dice6.bmp"));
        place.setPicture(previous);
        place.show();
        QVERIFY(QTest::qWaitForWindowExposed(&place));

        QVERIFY(resetPeakResident());
        const long long residentBefore = residentKb();
        QElapsedTimer clock;
        clock.start();
        QString message;
        {
            Watchdog watchdog("loading " + name.toStdString(), 10s);
            try {
                place.loadFromFile(name);
            } catch (const PictureError& error) {
                message = QString::fromStdString(error.what());
            }
        }
        const qint64 elapsedMs = clock.elapsed();
        const long long growthKb = peakResidentKb() - residentBefore;

        if (refusal == Refusal::CannotOpen) {
            QCOMPARE(message, QStringLiteral("Cannot open file %1").arg(name));
        } else {
            const QString start = QStringLiteral("File %1 is not a valid picture: ").arg(name);
            QVERIFY2(message.startsWith(start) && message.size() > start.size(),
                     qPrintable(message));
            if (!reason.isEmpty())
                QCOMPARE(message.mid(start.size()), reason);
        }
        QVERIFY2(place.picture() == previous, "the place keeps the picture it had");
        QVERIFY(shown(&place) == asShown(previous));
        QVERIFY2(elapsedMs < 3000, qPrintable(QStringLiteral("took %1 ms").arg(elapsedMs)));
        QVERIFY2(growthKb < kMemoryBoundKb,
                 qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(growthKb)));
    }

  private slots:
    void init() {
        folder = std::make_unique<GameFolder>();
        QFile real(QStringLiteral("dice5.bmp"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        face = real.readAll();
        QCOMPARE(face.size(), kHeader + 49 * kRow);
    }
    void cleanup() { closeWindow(); }

    // Bitmaps of every kind a paint program writes, each shown pixel for pixel.
    // A place shows a face from its top-left corner, 49 x 49 window pixels of it:
    // that part of a larger picture is what the place keeps and shows.
    void aValidBitmapIsShown_data() {
        QTest::addColumn<IndexedPicture>("picture");
        QTest::addColumn<BmpLayout>("layout");
        // Odd sizes, so that rows need padding and no side is a multiple of anything.
        const IndexedPicture colours = patterned(45, 41, sixteenColours());
        const IndexedPicture pure = patterned(45, 41, pureColours());
        QVector<QRgb> many = sixteenColours();
        for (int k = 16; k < 256; ++k)
            many.push_back(qRgb(k, 255 - k, (k * 37) % 256));
        const IndexedPicture twoColours = patterned(45, 41, {qRgb(0, 0, 128), qRgb(255, 255, 0)});
        const BmpHeader info = BmpHeader::Info;
        auto row = [](const char* name, const IndexedPicture& picture, BmpLayout layout) {
            QTest::newRow(name) << picture << layout;
        };
        row("24 bits, bottom-up", colours, {});
        row("24 bits, top-down", colours, {.topDown = true});
        row("24 bits, version 4 header", colours, {.header = BmpHeader::V4});
        row("32 bits", colours, {.bits = 32});
        row("32 bits, version 5 header with an opaque alpha channel", colours,
            {.bits = 32,
             .header = BmpHeader::V5,
             .compression = 3,
             .masks = {0xff0000, 0xff00, 0xff, 0xff000000}});
        row("32 bits, channels in another order", colours,
            {.bits = 32, .header = info, .compression = 3, .masks = {0xff, 0xff00, 0xff0000, 0}});
        row("16 bits, 5-5-5", pure, {.bits = 16});
        row("16 bits, 5-6-5", pure,
            {.bits = 16, .header = info, .compression = 3, .masks = {0xf800, 0x07e0, 0x001f, 0}});
        row("16 bits, 4-4-4-4 in a version 4 header", pure,
            {.bits = 16,
             .header = BmpHeader::V4,
             .compression = 3,
             .masks = {0x0f00, 0x00f0, 0x000f, 0xf000}});
        row("8 bits, 256 colours", patterned(45, 41, many), {.bits = 8});
        row("8 bits, 16 colours", colours, {.bits = 8});
        row("4 bits", colours, {.bits = 4});
        row("1 bit", twoColours, {.bits = 1});
        row("8-bit runs, rows ending early, jumps, the picture ending early", colours,
            {.bits = 8, .compression = 1});
        row("4-bit runs, rows ending early, jumps, the picture ending early", colours,
            {.bits = 4, .compression = 2});
        row("OS/2 header, 8 bits", colours, {.bits = 8, .header = BmpHeader::Core});
        row("OS/2 header, 24 bits", colours, {.header = BmpHeader::Core});
        row("8 x 8, smaller than a place", patterned(8, 8, sixteenColours()), {});
        row("60 x 55, 24 bits", patterned(60, 55, sixteenColours()), {});
        row("60 x 55, 24 bits, top-down", patterned(60, 55, sixteenColours()), {.topDown = true});
        row("60 x 55, 8-bit runs", patterned(60, 55, sixteenColours()),
            {.bits = 8, .compression = 1});
        row("64 x 64, 8-bit runs: the most pixels a run-length face may have",
            patterned(64, 64, sixteenColours()), {.bits = 8, .compression = 1});
        row("2000 x 2000, 24 bits", patterned(2000, 2000, sixteenColours()), {});
        row("3000 x 1000, 24 bits: wider than 2048 but not too many pixels",
            patterned(3000, 1000, sixteenColours()), {});
        row("5600 x 60, 24 bits: rows 16.8 kB apart", patterned(5600, 60, sixteenColours()), {});
    }
    void aValidBitmapIsShown() {
        QFETCH(IndexedPicture, picture);
        QFETCH(BmpLayout, layout);
        const QString name = QStringLiteral("dice3.bmp");
        put(name, encodeBmp(picture, layout));
        DieImage place;
        try {
            place.loadFromFile(name);
        } catch (const PictureError& error) {
            QFAIL(error.what());
        }
        const QImage expected =
            picture.image().copy(0, 0, std::min(picture.width, 49), std::min(picture.height, 49));
        const QString difference = firstDifference(asShown(place.picture()), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A run-length bitmap may end before its first pixel; what it leaves out
    // takes the first colour of its table, here black.
    void aRunLengthBitmapThatEndsAtOnceShowsItsFirstColour() {
        const QString name = QStringLiteral("dice3.bmp");
        put(name, runLengthEndingAtOnce());
        QImage black(8, 8, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        QImage picture;
        try {
            picture = readPictureFile(name);
        } catch (const PictureError& error) {
            QFAIL(error.what());
        }
        const QString difference = firstDifference(asShown(picture), black);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A run that goes past its row's end is cut there, in a row shown or not:
    // the pixels past the end belong to no row.
    void runsPastARowsEndAreCut_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("expected");
        QImage eight(8, 2, QImage::Format_RGB32);
        eight.fill(qRgb(0, 0, 0));
        for (int x = 0; x < 8; ++x)
            eight.setPixel(x, 1, qRgb(255, 255, 255)); // the bottom row, first in the file
        eight.setPixel(0, 0, qRgb(255, 255, 255));
        QTest::newRow("10 pixels in a row of 8") << runLengthBitmap(8, 2,
                                                                    QByteArray::fromHex("0a01"
                                                                                        "0000"
                                                                                        "0101"
                                                                                        "0001"))
                                                 << eight;
        // 300 pixels wide: a place shows the first 49 of each row.
        QImage wide(49, 2, QImage::Format_RGB32);
        wide.fill(qRgb(0, 0, 0));
        for (int x = 0; x < 49; ++x)
            wide.setPixel(x, 1, qRgb(255, 255, 255));
        for (int x = 40; x < 49; ++x)
            wide.setPixel(x, 0, qRgb(255, 255, 255));
        QTest::newRow("runs of 255 on a row of 300, then a jump")
            << runLengthBitmap(300, 2,
                               QByteArray::fromHex("ff01"
                                                   "ff01"
                                                   "ff01"
                                                   "0000"
                                                   "0002"
                                                   "2800"
                                                   "ff01"
                                                   "0001"))
            << wide;
    }
    void runsPastARowsEndAreCut() {
        QFETCH(QByteArray, file);
        QFETCH(QImage, expected);
        const QString name = QStringLiteral("dice3.bmp");
        put(name, file);
        QImage picture;
        try {
            picture = readPictureFile(name);
        } catch (const PictureError& error) {
            QFAIL(error.what());
        }
        const QString difference = firstDifference(asShown(picture), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The other formats a face may be in, each shown pixel for pixel, up to the
    // most pixels a face read whole may have, in whatever shape.
    void aFaceInAnotherFormatIsShown_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("expected");
        const IndexedPicture colours = patterned(45, 41, sixteenColours());
        QVector<QRgb> greys;
        for (int k = 0; k < 16; ++k)
            greys.push_back(qRgb(k * 17, k * 17, k * 17));
        const IndexedPicture grey = patterned(45, 41, greys);
        const IndexedPicture blackAndWhite =
            patterned(45, 41, {qRgb(255, 255, 255), qRgb(0, 0, 0)});
        const IndexedPicture square = patterned(64, 64, sixteenColours());
        const IndexedPicture line = patterned(4096, 1, sixteenColours());
        auto row = [](const char* name, const QByteArray& file, const IndexedPicture& picture) {
            QTest::newRow(name) << file
                                << picture.image().copy(0, 0, std::min(picture.width, 49),
                                                        std::min(picture.height, 49));
        };
        row("PNG", written(colours.image(), "png"), colours);
        row("PNG of 64 x 64", written(square.image(), "png"), square);
        row("PNG of 4096 x 1", written(line.image(), "png"), line);
        // Metadata that the decoder is not given: it changes no pixel.
        const QByteArray png = written(colours.image(), "png");
        row("PNG with text, time and gamma",
            png.left(33) + pngChunk("tEXt", QByteArray("Title\0die", 9)) +
                pngChunk("tIME", QByteArray::fromHex("07e80101000000")) +
                pngChunk("gAMA", QByteArray::fromHex("0000b18f")) + png.mid(33),
            colours);
        row("GIF", gifOf(colours), colours);
        row("GIF of 64 x 64", gifOf(square), square);
        row("PPM", written(colours.image(), "ppm"), colours);
        row("PGM", written(grey.image(), "pgm"), grey);
        row("PBM", written(blackAndWhite.image(), "pbm"), blackAndWhite);
    }
    void aFaceInAnotherFormatIsShown() {
        QFETCH(QByteArray, file);
        QFETCH(QImage, expected);
        const QString name = QStringLiteral("dice3.bmp");
        put(name, file);
        DieImage place;
        try {
            place.loadFromFile(name);
        } catch (const PictureError& error) {
            QFAIL(error.what());
        }
        const QString difference = firstDifference(asShown(place.picture()), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A face 85,598 pixels wide at 32 bits holds 16 MB in the 49 rows a place
    // shows; only their first 49 pixels are read.
    void aWideFaceIsReadOnlyWhereItIsShown() {
        const QString name = QStringLiteral("dice3.bmp");
        constexpr qint32 kWidth = 85598;
        put(name, withHeader(face, kWidth, 49, 32).left(kHeader),
            kHeader + qint64{kWidth} * 4 * 49);
        const long long before = bytesRead();
        QImage picture;
        try {
            picture = readPictureFile(name);
        } catch (const PictureError& error) {
            QFAIL(error.what());
        }
        const long long read = bytesRead() - before;
        QCOMPARE(picture.size(), QSize(49, 49));
        QVERIFY2(before >= 0 && read < 1024 * 1024,
                 qPrintable(QStringLiteral("one read read %1 bytes").arg(read)));
    }

    void aBrokenFaceIsNamedAndThePlaceKeepsItsPicture_data() {
        QTest::addColumn<FileMaker>("make");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("reason"); // empty: any reason will do
        auto row = [](const char* name, Refusal refusal, const QString& reason, FileMaker make) {
            QTest::newRow(name) << make << refusal << reason;
        };
        const auto notAPicture = Refusal::NotAPicture;
        const auto cannotOpen = Refusal::CannotOpen;
        const QString noFormat =
            QStringLiteral("the file is no picture in a format the game can read");

        row("empty", notAPicture, QStringLiteral("the file is empty"),
            [](auto name, auto) { put(name, {}); });
        row("header only", notAPicture, kPartMissing,
            [](auto name, auto f) { put(name, f.left(kHeader)); });
        row("half the pixel rows", notAPicture, kPartMissing,
            [](auto name, auto f) { put(name, f.left(kHeader + 24 * kRow)); });
        row("one byte short", notAPicture, kPartMissing,
            [](auto name, auto f) { put(name, f.chopped(1)); });
        row("runs cut short", notAPicture, kPartMissing, [](auto name, auto) {
            const QByteArray runs =
                encodeBmp(patterned(45, 41, sixteenColours()), {.bits = 8, .compression = 1});
            put(name, runs.left(runs.size() / 2));
        });
        row("wrong magic", notAPicture, noFormat,
            [](auto name, auto f) { put(name, "MB" + f.mid(2)); });
        row("compressed as JPEG", notAPicture,
            QStringLiteral(
                "the game cannot read this kind of bitmap (compressed as a JPEG picture)"),
            [](auto name, auto f) {
                qToLittleEndian<quint32>(4, f.data() + 30);
                put(name, f);
            });
        row("colours beyond its table", notAPicture,
            QStringLiteral("the picture uses colours that its colour table does not have"),
            [](auto name, auto) {
                QByteArray bitmap = encodeBmp(patterned(45, 41, sixteenColours()), {.bits = 8});
                qToLittleEndian<quint32>(2,
                                         bitmap.data() + 46); // says 2 of its 16 colours are used
                put(name, bitmap);
            });

        // Headers that claim more than any face: only the limits can refuse them.
        row("100000 x 100000", notAPicture, tooLarge(100000, 100000),
            [](auto name, auto f) { put(name, withHeader(f, 100000, 100000)); });
        row("negative width", notAPicture, impossibleSize(-49, 49),
            [](auto name, auto f) { put(name, withHeader(f, -49, 49)); });
        row("zero width", notAPicture, impossibleSize(0, 49),
            [](auto name, auto f) { put(name, withHeader(f, 0, 49)); });
        row("zero height", notAPicture, impossibleSize(49, 0),
            [](auto name, auto f) { put(name, withHeader(f, 49, 0)); });
        row("most negative height", notAPicture, impossibleSize(49, INT_MIN),
            [](auto name, auto f) { put(name, withHeader(f, 49, INT_MIN)); });
        // Every byte that the header promises is there (as a hole): the size alone
        // makes these too large.
        row("4096 x 4096 with all its rows", notAPicture, tooLarge(4096, 4096),
            [](auto name, auto f) {
                put(name, withHeader(f, 4096, 4096).left(kHeader),
                    kHeader + qint64{4096} * 4096 * 3);
            });
        row("8192 x 8192 with all its rows", notAPicture, tooLarge(8192, 8192),
            [](auto name, auto f) {
                put(name, withHeader(f, 8192, 8192).left(kHeader),
                    kHeader + qint64{8192} * 8192 * 3);
            });
        // The format is read from the content, so a face file may hold any format.
        row("PNG claiming 100000 x 100000", notAPicture, tooLarge(100000, 100000),
            [](auto name, auto) { put(name, pngClaiming(100000, 100000)); });
        row("PPM claiming 4096 x 4096", notAPicture, tooLarge(4096, 4096),
            [](auto name, auto) { put(name, QByteArray("P6\n4096 4096\n255\n") + "\xff"); });
        // Qt's decoder holds a header this large for a damaged one.
        row("PPM claiming 100000 x 100000", notAPicture,
            QStringLiteral("the picture's data is damaged"),
            [](auto name, auto) { put(name, QByteArray("P6\n100000 100000\n255\n") + "\xff"); });
        row("GIF claiming 65535 x 65535", notAPicture, tooLarge(65535, 65535),
            [](auto name, auto) { put(name, gifClaiming(65535, 65535)); });
        row("50 MB of garbage", notAPicture, QString(),
            [](auto name, auto) { put(name, randomBytes(kMegabyte), 50 * kMegabyte); });

        // Small files that cost a decoder far more than their size: only the formats
        // the game chooses are read, and only what a place shows or a little more.
        row("SVG under a face's name", notAPicture, noFormat, [](auto name, auto) {
            // Qt here reads SVG when left to choose by content: only the game's
            // own choice of decoders keeps this out.
            QVERIFY(QImageReader::supportedImageFormats().contains("svg"));
            put(name, nestedTranslucentSvg(6));
        });
        row("XPM under a face's name", notAPicture, noFormat, [](auto name, auto) {
            put(name, "/* XPM */\nstatic char *f[] = {\"2 1 1 1\", \". c #ff0000\", \"..\"};\n");
        });
        row("plain-text PPM", notAPicture, noFormat,
            [](auto name, auto) { put(name, "P3\n2 1\n255\n255 0 0  0 0 255\n"); });
        row("8-bit runs past the row's end, 2048 x 2048, 8.4 MB", notAPicture,
            tooLargeToReadWhole(2048, 2048), [](auto name, auto) {
                put(name, runsPastTheRowsEnd(2048, 2048, 2 * 2048 * 2048 + 8 * 2048 + 4096));
            });
        row("8-bit runs, 65 x 64", notAPicture, tooLargeToReadWhole(65, 64), [](auto name, auto) {
            put(name,
                encodeBmp(patterned(65, 64, sixteenColours()), {.bits = 8, .compression = 1}));
        });
        row("PNG of 2048 x 2048 in one colour", notAPicture, tooLargeToReadWhole(2048, 2048),
            [](auto name, auto) {
                QImage flat(2048, 2048, QImage::Format_RGB32);
                flat.fill(qRgb(200, 0, 0));
                put(name, written(flat, "png"));
            });
        row("PNG of 65 x 64", notAPicture, tooLargeToReadWhole(65, 64), [](auto name, auto) {
            put(name, written(patterned(65, 64, sixteenColours()).image(), "png"));
        });
        row("PPM of 64 x 64 one byte over 16 kB", notAPicture,
            QStringLiteral("the file is too large: it has 16385 bytes, and a face in a format "
                           "other than a bitmap may have no more than 16384 bytes"),
            [](auto name, auto) {
                const QByteArray ppm = written(patterned(64, 64, sixteenColours()).image(), "ppm");
                put(name, "P6\n#" + QByteArray(16385 - ppm.size() - 2, 'x') + ppm.mid(2));
            });

        // Names that are not a regular file.
        row("directory", cannotOpen, QString(),
            [](auto name, auto) { QVERIFY(QDir().mkdir(name)); });
        row("fifo", cannotOpen, QString(), [](auto name, auto) {
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
        });
        row("link to an endless device", cannotOpen, QString(),
            [](auto name, auto) { QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name)); });
        row("dangling link", cannotOpen, QString(),
            [](auto name, auto) { QVERIFY(QFile::link(QStringLiteral("gone.bmp"), name)); });
    }
    void aBrokenFaceIsNamedAndThePlaceKeepsItsPicture() {
        QFETCH(FileMaker, make);
        QFETCH(Refusal, refusal);
        QFETCH(QString, reason);
        const QString name = QStringLiteral("dice3.bmp");
        QVERIFY(folder->remove(name));
        make(name, face);
        if (QTest::currentTestFailed())
            return;
        refusedAndKept(name, refusal, reason);
    }

    // Permissions bind only an ordinary user, so as root the load runs in a child
    // that has given up root's power over them. The other faces in the folder
    // still load there, so the refusal comes from the file's own mode.
    void aFaceThatMayNotBeReadCannotBeOpened() {
        const QString name = QStringLiteral("dice3.bmp");
        QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0200), 0);
        const QString seen = asOrdinaryUser([&] {
            QString text;
            try {
                readPictureFile(name);
                text = QStringLiteral("read");
            } catch (const PictureError& error) {
                text = QString::fromStdString(error.what());
            }
            try {
                text +=
                    QStringLiteral("|%1").arg(readPictureFile(QStringLiteral("dice4.bmp")).width());
            } catch (const PictureError& error) {
                text += QStringLiteral("|") + QString::fromStdString(error.what());
            }
            return text;
        });
        QCOMPARE(seen, QStringLiteral("Cannot open file dice3.bmp|49"));
    }

    // The same failures through the whole window: the error box, and the rules'
    // order of steps. A cut-short empty face stops New Game at its first face
    // change, after the rows and the pile were emptied in the state only.
    void newGameWithACutShortEmptyFaceStopsAtItsFirstFaceChange() {
        QVERIFY(openWindow());
        window->fileNewGameClick();

        // A game under way: dice in a row, on the pile, in the hand and still rolled.
        clickOn(window->findChild<QPushButton*>(QStringLiteral("btnRoll")));
        const Place moves[][2] = {{{Group::Roll, 1}, {Group::Straight, 1}},
                                  {{Group::Roll, 2}, {Group::End, 1}},
                                  {{Group::Roll, 3}, {Group::Roll, 3}}};
        for (const auto& move : moves) {
            clickOn(window->image(move[0]));
            if (move[1] != move[0])
                clickOn(window->image(move[1]));
        }
        QCOMPARE(window->board().handValue, window->board().rollDie[2]);
        QVERIFY(window->board().strSlot[0] != 0 && window->board().endSlot[0] != 0);
        put(QStringLiteral("technical.dat"), "77"); // New Game must not get as far as reading it

        BoardState expected = window->board();
        std::vector<QImage> pictures;
        for (const Place& p : allPlaces())
            pictures.push_back(window->image(p)->picture());
        put(QStringLiteral("emptysquare.bmp"), face.left(kHeader + 24 * kRow));

        BoxSeen seen;
        {
            Watchdog watchdog("New Game with a cut-short empty face", 10s);
            QVERIFY(withModal(
                [&] { window->findChild<QAction*>(QStringLiteral("fileNewGame"))->trigger(); },
                readBox(seen)));
        }
        QCOMPARE(seen.caption, QStringLiteral("Quintumble"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY2(
            seen.text.startsWith(QStringLiteral("File emptysquare.bmp is not a valid picture: ")),
            qPrintable(seen.text));

        for (Group row : kRows)
            for (std::int32_t& value : expected.cells(row))
                value = 0;
        expected.endSlot.fill(0);
        QVERIFY2(window->board() == expected, "only the rows and the pile are emptied");
        std::size_t k = 0;
        for (const Place& p : allPlaces())
            QVERIFY2(window->image(p)->picture() == pictures[k++], controlName(p).c_str());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("btnRoll"))->isEnabled());
    }

    // A fifo in place of every plain face: the roll requests its sound, sets the
    // first die and stops at showing it, at once, with the file's name.
    void aRollOntoAFifoFaceStopsWithoutHanging() {
        QVERIFY(openWindow());
        window->fileNewGameClick();
        const QImage emptyFace = window->image({Group::Roll, 1})->picture();
        for (int value = 1; value <= 6; ++value) {
            const QString name = QStringLiteral("dice%1.bmp").arg(value);
            QVERIFY(folder->remove(name));
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
        }

        BoxSeen seen;
        {
            Watchdog watchdog("a roll onto fifo faces", 10s);
            QVERIFY(withModal(
                [&] { clickOn(window->findChild<QPushButton*>(QStringLiteral("btnRoll"))); },
                readBox(seen)));
        }
        const BoardState& board = window->board();
        QVERIFY(board.rollDie[0] >= 1 && board.rollDie[0] <= 6);
        QCOMPARE(seen.text, QStringLiteral("Cannot open file dice%1.bmp.").arg(board.rollDie[0]));
        for (std::size_t n = 1; n < 5; ++n)
            QCOMPARE(board.rollDie[n], 0);
        QCOMPARE(board.rollCount, 0);
        QVERIFY(window->image({Group::Roll, 1})->picture() == emptyFace);
    }
};

QTEST_MAIN(FaceFilesTest)
#include "FaceFilesTest.moc"
