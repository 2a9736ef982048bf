// SPDX-License-Identifier: MIT
// Hostile high score files as the window meets them, at start-up, New Game and
// a new best. (The file's own reading and writing rules, permissions, links and
// failing writes are the store's tests.)

#include "GuiSupport.h"
#include "Robustness.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quintumble;
using namespace quintumble::test;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
const QString kScoreFile = QStringLiteral("technical.dat");

using FileMaker = std::function<void(const QString& name)>;

void put(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray contentOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The lock through which the player's windows take turns at writing, held as a
// window of theirs holds it while it saves a best.
class WritersLock {
  public:
    WritersLock() : fd_(::open(".technical.dat.lock", O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) {}
    ~WritersLock() { release(); }
    bool take() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// A limit of 0 bytes on the files the process writes: every write(2) fails.
class NoFileSize {
  public:
    NoFileSize() {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit none{0, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileSize() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

bool isFifo(const QString& name) {
    struct stat info {};
    return ::lstat(QFile::encodeName(name).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

Q_DECLARE_METATYPE(FileMaker)

class ScoreFilesTest : public WindowTest {
    Q_OBJECT

    // A whole game by clicks whose fifth roll (at second 21: 1 6 1 2 3) ends in a
    // made Run, so that figuring finds a total above 0.
    static void playWholeGame(TfrmMain& window, FixedClock& clock) {
        const Group targets[5][5] = {
            {Group::Straight, Group::Straight, Group::Straight, Group::Straight, Group::End},
            {Group::FullHouse, Group::FullHouse, Group::FullHouse, Group::FullHouse,
             Group::FullHouse},
            {Group::FiveKind, Group::FiveKind, Group::FiveKind, Group::FiveKind, Group::FiveKind},
            {Group::FourKind, Group::FourKind, Group::FourKind, Group::FourKind, Group::ThreeKind},
            {Group::ThreeKind, Group::ThreeKind, Group::Run, Group::Run, Group::Run}};
        const std::int64_t seconds[] = {0, 1, 2, 3, 21};
        auto* roll = window.findChild<QPushButton*>(QStringLiteral("btnRoll"));
        for (int r = 0; r < 5; ++r) {
            clock.now = seconds[r];
            clickOn(roll);
            for (int n = 1; n <= 5; ++n) {
                const Group target = targets[r][n - 1];
                int slot = 1;
                while (window.board().cell({target, slot}) != 0)
                    ++slot;
                clickOn(window.image({Group::Roll, n}));
                clickOn(window.image({target, slot}));
            }
        }
        clickOn(window.image({Group::End, 1}));
        clickOn(window.image({Group::Straight, 5}));
    }

  private slots:
    void init() {
        folder = std::make_unique<GameFolder>();
        clock.now = 0;
    }
    void cleanup() { closeWindow(); }

    void aBestThatCannotBeReadKeepsThePreviousOne_data() {
        QTest::addColumn<FileMaker>("make");
        // Far more digits than any number: the reader must stop at the range, not
        // read (or hold) the whole file. Written in big blocks to stay quick.
        QTest::newRow("256 MB of digits") << FileMaker([](const QString& name) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray block(4 * kMegabyte, '9');
            for (int k = 0; k < 64; ++k)
                QCOMPARE(file.write(block), block.size());
        });
        // A number behind more blanks than any file holds: the reading stops long before it.
        QTest::newRow("a number behind 300 MB of blanks") << FileMaker([](const QString& name) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray block(4 * kMegabyte, ' ');
            for (int k = 0; k < 75; ++k)
                QCOMPARE(file.write(block), block.size());
            QCOMPARE(file.write("77"), 2);
        });
        QTest::newRow("a bitmap") << FileMaker([](const QString& name) {
            QVERIFY(QFile::remove(name));
            QVERIFY(QFile::copy(QStringLiteral("dice1.bmp"), name));
        });
        QTest::newRow("random bytes") << FileMaker([](const QString& name) {
            QRandomGenerator random(7);
            QByteArray bytes(kMegabyte, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), kMegabyte / 4);
            bytes[0] = '\xff'; // no white space, sign or digit first
            put(name, bytes);
        });
    }
    void aBestThatCannotBeReadKeepsThePreviousOne() {
        QFETCH(FileMaker, make);
        put(kScoreFile, "42");
        QVERIFY(openWindow());
        QCOMPARE(window->board().highScore, 42);

        make(kScoreFile);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(resetPeakResident());
        const long long residentBefore = residentKb();
        QElapsedTimer elapsed;
        elapsed.start();
        {
            Watchdog watchdog("New Game reading a hostile best", 10s);
            window->fileNewGameClick();
        }
        const qint64 elapsedMs = elapsed.elapsed();
        const long long growthKb = peakResidentKb() - residentBefore;
        QCOMPARE(window->board().highScore, 42);
        QVERIFY2(elapsedMs < 2000, qPrintable(QStringLiteral("took %1 ms").arg(elapsedMs)));
        QVERIFY2(growthKb < 20 * 1024,
                 qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(growthKb)));
    }

    // A fifo under the name holds no best and must not stall the game: not at
    // start-up, not at New Game, and not when a new best is to be written, which
    // is skipped and leaves the fifo as it was.
    void aFifoUnderTheNameHangsNothing() {
        QCOMPARE(::mkfifo(QFile::encodeName(kScoreFile).constData(), 0644), 0);
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        Watchdog watchdog("start-up with a fifo for the best", 10s);
        QVERIFY(openWindow());
        QCOMPARE(window->board().highScore, 0);

        watchdog.feed("New Game with a fifo for the best");
        window->fileNewGameClick();
        QCOMPARE(window->board().highScore, 0);

        watchdog.feed("a new best written to a fifo");
        playWholeGame(*window, clock);
        QCOMPARE(window->board().endPhase, 1);
        BoxSeen seen;
        QVERIFY(withModal(
            [&] { clickOn(window->findChild<QPushButton*>(QStringLiteral("btnFigure"))); },
            readBox(seen)));
        QCOMPARE(seen.text, QStringLiteral("You Set A New High Score"));
        QVERIFY(isFifo(kScoreFile));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);

        watchdog.feed("New Game after the skipped write");
        window->fileNewGameClick();
        QCOMPARE(window->board().highScore, 0);
    }

    // A best that cannot be saved is lost, and the box that congratulates on it says so,
    // and why, in a line below its designed text; a best that was saved gets the box
    // exactly as designed.
    void aLostBestIsToldInItsBox_data() {
        QTest::addColumn<QString>("hazard");
        QTest::addColumn<QString>("line");
        QTest::newRow("saved") << ""
                               << "";
        QTest::newRow("a folder under the name")
            << "folder"
            << "This score could not be saved: technical.dat is not an ordinary file.";
        QTest::newRow("nothing can be written")
            << "no file size"
            << "This score could not be saved: technical.dat could not be written.";
        QTest::newRow("another window stopped while saving")
            << "held"
            << "This score could not be saved: another Quintumble window began saving a best and "
               "did not finish.";
    }
    void aLostBestIsToldInItsBox() {
        QFETCH(QString, hazard);
        QFETCH(QString, line);
        put(kScoreFile, "0");
        QVERIFY(openWindow());
        window->fileNewGameClick();
        playWholeGame(*window, clock);
        QCOMPARE(window->board().endPhase, 1);
        if (hazard == "folder")
            QVERIFY(QFile::remove(kScoreFile) && QDir().mkdir(kScoreFile));
        WritersLock otherWindow;
        if (hazard == "held")
            QVERIFY(otherWindow.take());
        BoxSeen seen;
        {
            std::optional<NoFileSize> noFileSize;
            if (hazard == "no file size")
                noFileSize.emplace();
            QVERIFY(withModal(
                [&] { clickOn(window->findChild<QPushButton*>(QStringLiteral("btnFigure"))); },
                readBox(seen), 20000));
        }
        QCOMPARE(seen.caption, QStringLiteral("Congratulations"));
        QCOMPARE(seen.text, QStringLiteral("You Set A New High Score"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.informative, line);
        const QByteArray total = child<QLabel>(QStringLiteral("lblTotal"))->text().toLatin1();
        if (hazard.isEmpty())
            QCOMPARE(contentOf(kScoreFile), total);
        else if (hazard != "folder")
            QCOMPARE(contentOf(kScoreFile), QByteArray("0"));
    }

    // Another window of the player that is saving a best holds this one's new best back,
    // but not this window, which goes on meanwhile: here its timer lets the other window
    // finish 300 ms into the wait, and the best is saved once the other has finished. The
    // player's clicks meanwhile are dropped, not saved up for later.
    void aBestWaitsForAnotherWindowWithoutFreezingThisOne() {
        put(kScoreFile, "0");
        QVERIFY(openWindow());
        window->fileNewGameClick();
        playWholeGame(*window, clock);
        QCOMPARE(window->board().endPhase, 1);
        QPushButton probe(QStringLiteral("probe"));
        int probed = 0;
        connect(&probe, &QPushButton::clicked, [&] { ++probed; });
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        WritersLock otherWindow;
        QVERIFY(otherWindow.take());
        QTimer::singleShot(300, window.get(), [&] {
            clickOn(&probe);
            otherWindow.release();
        });
        BoxSeen seen;
        QVERIFY(withModal(
            [&] { clickOn(window->findChild<QPushButton*>(QStringLiteral("btnFigure"))); },
            readBox(seen), 20000));
        QCOMPARE(seen.informative, QString());
        QCOMPARE(contentOf(kScoreFile),
                 child<QLabel>(QStringLiteral("lblTotal"))->text().toLatin1());
        QCOMPARE(
            QDir()
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter(QStringLiteral("technical")),
            QStringList{kScoreFile});
        QCOMPARE(probed, 0);
        clickOn(&probe);
        QCOMPARE(probed, 1);
    }
};

QTEST_MAIN(ScoreFilesTest)
#include "ScoreFilesTest.moc"
