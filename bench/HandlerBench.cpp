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
// process grows by keeping them (--face-games N New Games of each, 200).

#include "AboutForm.h"
#include "AssetNames.h"
#include "DieImage.h"
#include "FixedClock.h"
#include "HighScoreForm.h"
#include "Language.h"
#include "MainDice.h"
#include "Robustness.h"
#include "SoundsTestAccess.h"
#include "Stats.h"
#include "frmPlay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace quintumble::bench {
namespace {

using test::FixedClock;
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

// New Game with each set of faces in turn, in the same window: the time of the
// handler, and the resident memory once the large faces are shown.
void largeFaces(TfrmMain& window, const QDir& small, int iterations) {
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
    largeFaces(window, QDir(folder.path()), faceGames);
    languageCosts(500);
    return 0;
}

} // namespace
} // namespace quintumble::bench

int main(int argc, char* argv[]) {
    return quintumble::bench::run(argc, argv);
}
