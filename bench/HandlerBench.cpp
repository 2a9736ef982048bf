// SPDX-License-Identifier: MIT
// The click handlers of the real main window, timed in-process on Qt's offscreen
// platform: New Game, Roll, a take and a drop, each with its real face-file loads
// from a working directory that holds copies of the generated assets.
//
// Whole games are played: New Game, then five times a roll followed by five
// take-and-drop pairs that fill the 25 row slots. Only the handler itself is timed;
// the event loop then runs untimed, as it would between two clicks.
//
// Then New Game with faces of 2000 x 2000 pixels, as a player might draw them,
// against the same with the game's 49 x 49 faces: its time, and how much the
// process grows by keeping them (--face-games N New Games of each, 200); the
// same faces read by Qt's own bitmap reader instead of ours, for comparison
// (N / 20 New Games); and face files made to cost a reader the most their size
// allows, one kind after another under all thirteen names.

#include "FixedClock.h"
#include "HostileFaces.h"
#include "Robustness.h"
#include "SoundsTestAccess.h"
#include "Stats.h"
#include "assets/AssetNames.h"
#include "ui/AboutForm.h"
#include "ui/DieImage.h"
#include "ui/HighScoreForm.h"
#include "ui/Language.h"
#include "ui/MainDice.h"
#include "ui/frmPlay.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <string>
#include <vector>

namespace quintumble::bench {
namespace {

using test::bytesRead;
using test::FixedClock;
using test::resetPeakResident;
using test::statusKb;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_handlers: %s\n", what.c_str());
    std::exit(2);
}

// The 25 row slots in the order they are filled.
std::vector<Place> rowSlots() {
    std::vector<Place> places;
    for (Group row : kRows)
        for (int k = 1; k <= slotCount(row); ++k)
            places.push_back(Place{row, k});
    return places;
}

template <typename F> double timeOnce(F&& handler) {
    const auto start = Steady::now();
    handler();
    return millisecondsBetween(start, Steady::now());
}

struct Samples {
    std::vector<double> newGame;
    std::vector<double> roll;
    std::vector<double> take;
    std::vector<double> firstTake; // the first take after a roll: five face loads
    std::vector<double> drop;
};

class Player {
  public:
    Player(TfrmMain& window, FixedClock& clock) : window_(window), clock_(clock) {}

    // One whole game; the samples are kept only when `record` is set.
    void playGame(std::int64_t second, Samples* record) {
        clock_.now = second;
        const double newGame = timeOnce([&] { window_.fileNewGameClick(); });
        settle();
        expect(window_.board().rollCount == 0 &&
                   window_.board().rollDie == std::array<std::int32_t, 5>{},
               "New Game left the board in play");
        if (record)
            record->newGame.push_back(newGame);

        std::size_t nextSlot = 0;
        for (int roll = 1; roll <= 5; ++roll) {
            const double rolled = timeOnce([&] { window_.btnRollClick(); });
            settle();
            for (auto value : window_.board().rollDie)
                expect(value >= 1 && value <= 6, "Roll did not roll five dice");
            expect(window_.board().rollCount == roll, "Roll did not count");
            if (record)
                record->roll.push_back(rolled);

            for (int n = 1; n <= 5; ++n) {
                const Place source{Group::Roll, n};
                const std::int32_t value = window_.board().cell(source);
                const double taken = timeOnce([&] { emit window_.image(source)->clicked(); });
                settle();
                expect(window_.board().handValue == value, "the click did not take the die");

                const Place target = slots_.at(nextSlot++);
                const double dropped = timeOnce([&] { emit window_.image(target)->clicked(); });
                settle();
                expect(window_.board().cell(target) == value && window_.board().cell(source) == 0,
                       "the click did not drop the die");
                if (record) {
                    record->take.push_back(taken);
                    if (n == 1)
                        record->firstTake.push_back(taken);
                    record->drop.push_back(dropped);
                }
            }
        }
    }

  private:
    // What happens between two clicks of a player: the event loop does the deferred
    // paints, and the sounds, a fraction of a second long, have ended, so that the
    // next roll or drop really starts its sound instead of finding it still playing.
    static void settle() {
        QCoreApplication::processEvents();
        test::SoundsTestAccess::haltAllSounds();
    }

    static void expect(bool ok, const char* what) {
        if (!ok)
            fail(what);
    }

    TfrmMain& window_;
    FixedClock& clock_;
    const std::vector<Place> slots_ = rowSlots();
};

// Where one face load's time goes: reading and decoding the file, and painting
// the decoded picture into the shown window.
void faceLoadBreakdown(TfrmMain& window, int iterations) {
    std::vector<double> decode;
    std::vector<double> load;
    std::vector<double> paint;
    DieImage* die = window.image(Place{Group::Roll, 1});
    const QString faces[] = {QStringLiteral("dice3.bmp"), QStringLiteral("dice5sel.bmp")};
    QImage decoded[] = {readPictureFile(faces[0]), readPictureFile(faces[1])};
    for (int i = 0; i < iterations; ++i) {
        const QString& face = faces[i % 2];
        decode.push_back(timeOnce([&] { (void)readPictureFile(face); }));
        load.push_back(timeOnce([&] { die->loadFromFile(face); }));
        QCoreApplication::processEvents();
        paint.push_back(timeOnce([&] {
            die->setPicture(decoded[(i + 1) % 2]);
            die->repaint();
        }));
        QCoreApplication::processEvents();
    }
    printRow("one face file: open + decode (readPictureFile)", summarize(decode), "ms");
    printRow("one face file: DieImage::loadFromFile (decode + repaint)", summarize(load), "ms");
    printRow("one decoded face: setPicture + repaint only", summarize(paint), "ms");
}

// The thirteen face files.
std::vector<const char*> faceNames() {
    std::vector<const char*> names(assets::kPlainFaces.begin(), assets::kPlainFaces.end());
    names.insert(names.end(), assets::kSelectedFaces.begin(), assets::kSelectedFaces.end());
    names.push_back(assets::kEmptyFace);
    return names;
}

// Every face of `from` as a 24-bit bitmap of side x side pixels in `to`: the face
// repeated, so that its top-left 49 x 49 pixels are the face itself.
void writeLargeFaces(const QDir& from, const QDir& to, int side) {
    for (const char* name : faceNames()) {
        const QImage face = readPictureFile(from.filePath(QString::fromLatin1(name)));
        QImage large(side, side, QImage::Format_RGB32);
        QPainter painter(&large);
        painter.drawTiledPixmap(large.rect(), QPixmap::fromImage(face));
        painter.end();
        QImageWriter writer(to.filePath(QString::fromLatin1(name)), "bmp");
        if (!writer.write(large))
            fail("cannot write a large face: " + writer.errorString().toStdString());
    }
}

// A face as Qt's own bitmap reader gives it, with the allocation limit a
// general decoder needs for the largest face (2048 x 2048 at 8 bytes a pixel):
// what a place would show if Qt read the faces instead of our reader.
QImage readThroughQt(const QString& name) {
    QImageReader reader(name, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(32);
    const QImage picture = reader.read();
    if (picture.isNull())
        fail("Qt's bitmap reader refused " + name.toStdString() + ": " +
             reader.errorString().toStdString());
    return picture.copy(0, 0, 49, 49);
}

// The 33 places given their empty face, each read by `read`: New Game's face
// changes without the rules around them.
template <typename Read> double emptyAllPlaces(TfrmMain& window, Read read) {
    const QString empty = QString::fromLatin1(assets::kEmptyFace);
    const double ms = timeOnce([&] {
        for (const Place& place : allPlaces())
            window.image(place)->setPicture(read(empty));
    });
    QCoreApplication::processEvents();
    return ms;
}

// New Game's face changes with faces read by Qt's bitmap reader and by ours,
// from the 49 x 49 faces and from the 2000 x 2000 ones: the time, and how much
// the resident memory and its peak grow with Qt's reader on the large faces.
void qtBitmapReader(TfrmMain& window, const QDir& small, const QDir& large, int iterations) {
    const QString previous = QDir::currentPath();
    auto times = [&](const QDir& folder, auto read, int count) {
        QDir::setCurrent(folder.path());
        std::vector<double> samples;
        for (int i = 0; i < count; ++i)
            samples.push_back(emptyAllPlaces(window, read));
        return summarize(samples);
    };
    auto ours = [](const QString& name) { return readPictureFile(name); };
    const Summary oursSmall = times(small, ours, iterations);
    const Summary oursLarge = times(large, ours, iterations);
    const Summary qtSmall = times(small, readThroughQt, iterations);
    times(small, readThroughQt, 1);
    // Free memory the heap still holds from earlier large pictures would hide
    // what Qt's reader takes: it goes back to the system first.
    malloc_trim(0);
    const long long residentBefore = statusKb("VmRSS");
    const bool peakReset = resetPeakResident();
    const long long peakBefore = statusKb("VmHWM");
    const Summary qtLarge = times(large, readThroughQt, std::max(1, iterations / 10));
    const long long residentAfter = statusKb("VmRSS");
    const long long peakAfter = statusKb("VmHWM");
    QDir::setCurrent(previous);

    note("New Game's 33 face changes alone, faces read by Qt's bitmap reader (QImageReader, "
         "allocation limit 32 MB) and by ours");
    printRow("33 face changes, 49 x 49 faces, our reader", oursSmall, "ms");
    printRow("33 face changes, 2000 x 2000 faces, our reader", oursLarge, "ms");
    printRow("33 face changes, 49 x 49 faces, Qt's reader", qtSmall, "ms");
    printRow("33 face changes, 2000 x 2000 faces, Qt's reader", qtLarge, "ms");
    printRatioRow("Qt's reader: 2000 x 2000 faces against 49 x 49 faces",
                  qtLarge.median / qtSmall.median, 10.0);
    printRatioRow("Qt's reader on 2000 x 2000 faces against ours on 49 x 49 faces",
                  qtLarge.median / oursSmall.median, 10.0);
    Summary growth;
    growth.median = growth.p90 = static_cast<double>(residentAfter - residentBefore) * 1024.0 / 1e6;
    growth.count = 1;
    printRow("VmRSS growth, 2000 x 2000 faces through Qt's reader, MB", growth, "MB", 10.0);
    Summary peak;
    peak.median = peak.p90 = static_cast<double>(peakAfter - peakBefore) * 1024.0 / 1e6;
    peak.count = 1;
    printRow("peak VmHWM growth, 2000 x 2000 faces through Qt's reader, MB", peak, "MB", 10.0);
    note("Qt's reader: VmRSS %lld kB before, %lld kB after; peak VmHWM %lld kB before, %lld kB "
         "after%s",
         residentBefore, residentAfter, peakBefore, peakAfter,
         peakReset ? "" : " (the peak could not be reset: it may be older)");
}

// New Game with each set of faces in turn, in the same window: the time of the
// handler, and the resident memory once the large faces are shown.
void largeFaces(TfrmMain& window, const QDir& small, int iterations, int qtIterations) {
    QTemporaryDir largeFolder;
    if (!largeFolder.isValid())
        fail("cannot make a folder for the large faces");
    const QDir large(largeFolder.path());
    constexpr int kSide = 2000;
    writeLargeFaces(small, large, kSide);
    const QString previous = QDir::currentPath();

    auto newGames = [&](const QDir& folder, int count) {
        QDir::setCurrent(folder.path());
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            times.push_back(timeOnce([&] { window.fileNewGameClick(); }));
            QCoreApplication::processEvents();
        }
        return summarize(times);
    };
    newGames(small, 20);
    const long long residentBefore = statusKb("VmRSS");
    const Summary smallTimes = newGames(small, iterations);
    // The peak from here on, as the kernel counts it.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    clearRefs.close();
    const long long peakBefore = statusKb("VmHWM");
    const Summary largeTimes = newGames(large, iterations);
    const long long residentAfter = statusKb("VmRSS");
    const long long peakAfter = statusKb("VmHWM");
    QDir::setCurrent(previous);

    note("New Game with faces of %d x %d pixels (%lld bytes each) and with the 49 x 49 faces, "
         "%d times each",
         kSide, kSide, static_cast<long long>(QFileInfo(large.filePath("dice1.bmp")).size()),
         iterations);
    printRow("New Game handler, 49 x 49 faces", smallTimes, "ms");
    printRow("New Game handler, 2000 x 2000 faces", largeTimes, "ms");
    printRatioRow("New Game, 2000 x 2000 faces against 49 x 49 faces",
                  largeTimes.median / smallTimes.median, 10.0);
    Summary growth;
    growth.median = growth.p90 = static_cast<double>(residentAfter - residentBefore) * 1024.0 / 1e6;
    growth.count = 1;
    printRow("VmRSS growth, New Game with 2000 x 2000 faces, MB", growth, "MB", 10.0);
    note("VmRSS %lld kB before, %lld kB after; peak VmHWM %lld kB before, %lld kB after%s",
         residentBefore, residentAfter, peakBefore, peakAfter,
         peakReset ? "" : " (the peak could not be reset: it may be older)");
    qtBitmapReader(window, small, large, qtIterations);
}

// A bitmap header of width x height at `bits` bits a pixel, without compression;
// the pixels that follow are left to the caller.
QByteArray plainBitmapHeader(qint32 width, qint32 height, quint16 bits) {
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(width, header.data() + 18);
    qToLittleEndian<qint32>(height, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(bits, header.data() + 28);
    return header;
}

QByteArray pngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        fail("cannot write a PNG: " + writer.errorString().toStdString());
    return bytes;
}

// A face file that costs a reader as much as its size allows, under every face name.
struct CostlyFace {
    std::string what;
    QByteArray bytes;
    qint64 size = -1; // grown to this size with a hole after the bytes, when set
};

// The costly faces: the shapes that once froze the game, and the costliest that
// a reader may still show, at its limits (64 x 64 pixels for a face decoded
// whole, 16 kB for a file in another format than a bitmap).
std::vector<CostlyFace> costlyFaces() {
    constexpr qsizetype kMostBytes = 16 * 1024;
    std::vector<CostlyFace> faces;
    faces.push_back({"8-bit runs past the row's end, 2048 x 2048, 8.4 MB",
                     test::runsPastTheRowsEnd(2048, 2048, 2 * 2048 * 2048 + 8 * 2048 + 4096)});
    faces.push_back({"8-bit runs past the row's end, 1 x 4096, 45 kB",
                     test::runsPastTheRowsEnd(1, 4096, 2 * 4096 + 8 * 4096 + 4096)});
    faces.push_back(
        {"SVG of 6 levels of translucent groups, 2048 x 2048", test::nestedTranslucentSvg(6)});
    QImage flat(2048, 2048, QImage::Format_RGB32);
    flat.fill(qRgb(200, 0, 0));
    faces.push_back({"PNG of 2048 x 2048 in one colour", pngOf(flat)});
    QImage noise(64, 64, QImage::Format_RGB32);
    std::uint32_t seed = 20240101;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1664525U + 1013904223U;
            noise.setPixel(x, y, seed);
        }
    faces.push_back({"PNG of 64 x 64 noise", pngOf(noise)});

    // The same 64 x 64 picture after as much as the file may hold of what a
    // decoder reads and throws away: small text chunks, a comment, comment blocks.
    const QByteArray png = pngOf(flat.copy(0, 0, 64, 64));
    QByteArray chunks;
    const QByteArray text = test::pngChunk("tEXt", QByteArray("k\0v", 3));
    while (png.size() + chunks.size() + text.size() <= kMostBytes)
        chunks += text;
    faces.push_back({"PNG of 64 x 64 after 16 kB of small text chunks",
                     png.left(33) + chunks + png.mid(33)}); // after the 8 + 25 bytes of IHDR
    const QByteArray ppmTail = "\n64 64\n255\n" + QByteArray(64 * 64 * 3, '\x7f');
    faces.push_back({"PPM of 64 x 64 after a comment, 16 kB in all",
                     "P6\n#" + QByteArray(kMostBytes - 4 - ppmTail.size(), 'x') + ppmTail});
    QByteArray gif = QByteArray("GIF89a\x40\x00\x40\x00\x80\x00\x00", 13) +
                     QByteArray::fromHex("000000ffffff") + QByteArray("\x21\xfe", 2);
    const QByteArray gifTail = QByteArray(1, '\0') +
                               QByteArray(",\0\0\0\0\x40\x00\x40\x00\x00", 10) +
                               QByteArray::fromHex("0802440100") + ";";
    while (gif.size() + 256 + gifTail.size() <= kMostBytes)
        gif += '\xff' + QByteArray(255, 'c');
    faces.push_back({"GIF of 64 x 64 after 16 kB of comments", gif + gifTail});
    faces.push_back({"32-bit bitmap of 85598 x 49, 16.8 MB", plainBitmapHeader(85598, 49, 32),
                     54 + qint64{85598} * 4 * 49});
    return faces;
}

// The processor time this thread has used, in milliseconds: unlike the time on
// the clock, it does not grow while a busy machine runs other processes.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// New Game with each costly face under all thirteen names, against the game's
// own faces: one read of the face, and the New Game handler, which stops at its
// first face change when the face is refused. New Games with the game's faces
// take turns with those, so that a busy machine weighs on both alike, and the
// ratio is given in processor time too, which a long step does not lose to
// other processes as the clock's time does. A sample that takes long is not
// repeated: `iterations` of each, or as many as fit in a few seconds.
void costlyFaceFiles(TfrmMain& window, const QDir& small, int iterations) {
    const QString previous = QDir::currentPath();
    const QString empty = QString::fromLatin1(assets::kEmptyFace);
    auto readOnce = [&] {
        try {
            (void)readPictureFile(empty);
        } catch (const PictureError&) {
        }
    };
    // The clock's and the processor's time of one New Game in the folder.
    auto newGameIn = [&](const QString& folder, std::vector<double>& clock,
                         std::vector<double>& processor) {
        QDir::setCurrent(folder);
        const double started = threadMilliseconds();
        clock.push_back(timeOnce([&] {
            try {
                window.fileNewGameClick();
            } catch (const PictureError&) {
            }
        }));
        processor.push_back(threadMilliseconds() - started);
        QCoreApplication::processEvents();
    };
    auto enough = [&](std::size_t count, Steady::time_point start) {
        return count >= static_cast<std::size_t>(iterations) ||
               (count > 0 && millisecondsBetween(start, Steady::now()) > 5000);
    };

    for (const CostlyFace& face : costlyFaces()) {
        QTemporaryDir folder;
        if (!folder.isValid())
            fail("cannot make a folder for the costly faces");
        for (const char* name : faceNames()) {
            QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(face.bytes) != face.bytes.size() ||
                (face.size >= 0 && !file.resize(face.size)))
                fail("cannot write a costly face");
        }
        QDir::setCurrent(folder.path());
        QString outcome = QStringLiteral("shown");
        try {
            (void)readPictureFile(empty);
        } catch (const PictureError& error) {
            outcome = QString::fromStdString(error.what());
        }
        const long long before = bytesRead();
        readOnce();
        const long long read = bytesRead() - before;
        std::vector<double> reads;
        for (auto start = Steady::now(); !enough(reads.size(), start);)
            reads.push_back(timeOnce(readOnce));
        std::vector<double> costly, stock, costlyProcessor, stockProcessor;
        for (auto start = Steady::now(); !enough(costly.size(), start);) {
            newGameIn(small.path(), stock, stockProcessor);
            newGameIn(folder.path(), costly, costlyProcessor);
        }
        QDir::setCurrent(small.path());
        window.fileNewGameClick();
        QCoreApplication::processEvents();

        note("%s: %lld bytes; one read reads %lld bytes; %s", face.what.c_str(),
             static_cast<long long>(face.size >= 0 ? face.size : face.bytes.size()), read,
             qPrintable(outcome));
        const Summary handler = summarize(costly);
        const Summary ownFaces = summarize(stock);
        printRow("one face read: " + face.what, summarize(reads), "ms");
        printRow("New Game handler: " + face.what, handler, "ms");
        printRow("New Game handler, the game's faces, in turns with those", ownFaces, "ms");
        printRatioRow("New Game, " + face.what + ", against the game's faces",
                      handler.median / ownFaces.median, 10.0);
        printRatioRow("New Game, " + face.what + ", against the game's faces, processor time",
                      summarize(costlyProcessor).median / summarize(stockProcessor).median, 10.0);
    }
    QDir::setCurrent(previous);
}

// What the player's language costs at start-up: choosing it from the desktop's locale, which
// loads nothing for English, and for another language loading the game's and Qt's catalogues;
// then the four windows made with the texts looked up in English and in German.
void languageCosts(int iterations) {
    std::vector<double> choose;
    for (int i = 0; i < iterations; ++i)
        choose.push_back(timeOnce([] { (void)installPlayersLanguage(); }));
    const QString chosen = chooseLanguage(desktopLanguages(), &isTranslatedInto);
    printRow(
        "start-up language: choose for LANGUAGE='" +
            qEnvironmentVariable("LANGUAGE").toStdString() + "' LANG='" +
            qEnvironmentVariable("LANG").toStdString() + "' (" +
            (chosen.isEmpty() ? std::string("English, nothing loaded") : chosen.toStdString()) +
            ")",
        summarize(choose), "ms");

    std::vector<double> load;
    for (int i = 0; i < iterations; ++i)
        load.push_back(timeOnce([] { LanguageCatalogues german(QStringLiteral("de")); }));
    printRow("start-up language: load and install the German catalogues (game's and Qt's)",
             summarize(load), "ms");

    // The windows are made in turns, so that a change of load falls on both alike.
    HighScoreFile scores;
    FixedClock clock;
    std::vector<double> english, german;
    auto makeWindows = [&] {
        TfrmMain window(scores, clock);
        window.setDialogs(new TAboutForm(&window), new TPlayForm(&window),
                          new TfrmHighScore(&window));
    };
    for (int i = 0; i < iterations / 10; ++i) {
        english.push_back(timeOnce(makeWindows));
        LanguageCatalogues catalogues(QStringLiteral("de"));
        german.push_back(timeOnce(makeWindows));
    }
    printRow("make the four windows, English", summarize(english), "ms");
    printRow("make the four windows, German", summarize(german), "ms");
}

int run(int argc, char* argv[]) {
    int games = 2000;
    int faceGames = 200;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--face-games") == 0)
            faceGames = std::max(1, std::atoi(argv[i + 1]));
    }

    // The offscreen platform and the silent audio driver unless the caller chose others.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    QApplication application(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid())
        fail("cannot make a temporary folder");
    const QDir data(QStringLiteral(QUINTUMBLE_DATA_DIR));
    const QStringList files = data.entryList(QDir::Files);
    if (files.size() < 15)
        fail("the generated assets are missing from " QUINTUMBLE_DATA_DIR
             " (build quintumble_assets)");
    for (const QString& name : files)
        if (!QFile::copy(data.filePath(name), folder.filePath(name)))
            fail("cannot copy " + name.toStdString());
    QDir::setCurrent(folder.path());

    HighScoreFile scores;
    FixedClock clock;
    TfrmMain window(scores, clock);
    window.show();
    for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        fail("the main window was never exposed");

    // A handler that fails shows a modal error box; a benchmark must stop then, not hang.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            fail("a handler opened a modal box: " + modal->windowTitle().toStdString());
    });
    guard.start(50);

    Player player(window, clock);
    for (int g = 0; g < 5; ++g)
        player.playGame(1'700'000'000 + g, nullptr);

    Samples samples;
    const auto start = Steady::now();
    for (int g = 0; g < games; ++g)
        player.playGame(1'700'000'100 + g, &samples);
    const double seconds = millisecondsBetween(start, Steady::now()) / 1000;

    note("in-process handlers: %d games on QT_QPA_PLATFORM=%s, window shown, %.1f s", games,
         qgetenv("QT_QPA_PLATFORM").constData(), seconds);
    printRow("New Game handler (33 face loads)", summarize(samples.newGame), "ms", 0.6);
    printRow("Roll handler (5 face loads + roll sound)", summarize(samples.roll), "ms", 0.15);
    printRow("take a rolled die (1-5 face loads)", summarize(samples.take), "ms", 0.05);
    printRow("take, first after a roll (5 face loads)", summarize(samples.firstTake), "ms", 0.05);
    printRow("drop into a row slot (2 face loads + drop sound)", summarize(samples.drop), "ms",
             0.05);
    faceLoadBreakdown(window, 2000);
    largeFaces(window, QDir(folder.path()), faceGames, std::max(1, faceGames / 20));
    costlyFaceFiles(window, QDir(folder.path()), 20);
    languageCosts(500);
    return 0;
}

} // namespace
} // namespace quintumble::bench

int main(int argc, char* argv[]) {
    return quintumble::bench::run(argc, argv);
}
