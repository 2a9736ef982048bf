// SPDX-License-Identifier: MIT
// Another program swaps a fifo in under a file's name while the game reads it,
// over and over. A reader that looks at the name and then opens it can find the
// fifo at the open and wait there until someone writes to it; every reader of
// the game must judge the file it has opened, and so never wait.

#include "GuiSupport.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quintumble;
using namespace quintumble::test;

namespace {

// One read of the named file by one of the game's readers; its result does not matter here.
using Reader = std::function<void(const QString& name)>;

} // namespace

Q_DECLARE_METATYPE(Reader)

class SwappedFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void aFifoSwappedInUnderTheNameNeverStallsTheReader_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Reader>("read");
        QTest::newRow("high score file")
            << QStringLiteral("technical.dat") << Reader([](const QString& name) {
                   std::int32_t highScore = 0;
                   HighScoreFile(name.toStdString()).ReadHighScoreFile(highScore);
               });
        QTest::newRow("face file")
            << QStringLiteral("dice3.bmp") << Reader([](const QString& name) {
                   try {
                       (void)readPictureFile(name);
                   } catch (const PictureError&) {
                   }
               });
        QTest::newRow("wave file")
            << QStringLiteral("rolldice.wav") << Reader([](const QString& name) {
                   try {
                       SoundPlayer(name.toStdString(), 0).open();
                   } catch (const SoundError&) {
                   }
               });
    }
    void aFifoSwappedInUnderTheNameNeverStallsTheReader() {
        QFETCH(QString, name);
        QFETCH(Reader, read);
        GameFolder folder;
        QFile score(QStringLiteral("technical.dat"));
        QVERIFY(score.open(QIODevice::WriteOnly) && score.write("42") == 2);
        score.close();
        const QByteArray path = QFile::encodeName(name);
        const QByteArray other = path + ".swapped";
        QCOMPARE(::mkfifo(other.constData(), 0644), 0);

        std::atomic<bool> stop = false;
        std::atomic<bool> done = false;
        std::atomic<bool> stalled = false;
        std::atomic<int> swaps = 0;
        std::thread swapper([&] {
            while (!stop)
                if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, other.constData(),
                                RENAME_EXCHANGE) == 0)
                    ++swaps;
        });
        // A read that waits on the fifo never comes back by itself: after a
        // while this thread stops the swapping and lets the read go on by
        // opening the fifo as a writer, so the test can fail with a reason.
        std::thread rescuer([&] {
            QElapsedTimer waited;
            waited.start();
            while (!done && waited.elapsed() < 10000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (done)
                return;
            stalled = true;
            stop = true;
            while (!done) {
                for (const QByteArray& candidate : {path, other}) {
                    const int fd = ::open(candidate.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0)
                        ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        // The game reads on its one thread; so does the test.
        int reads = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 2000 && !stalled) {
            read(name);
            ++reads;
        }
        done = true;
        stop = true;
        swapper.join();
        rescuer.join();
        QVERIFY2(!stalled, qPrintable(QStringLiteral("read %1 of %2 waited on the fifo swapped in")
                                          .arg(reads + 1)
                                          .arg(name)));
        QVERIFY2(reads >= 50, qPrintable(QStringLiteral("only %1 reads were made").arg(reads)));
        QVERIFY2(swaps > 0, "the names were never swapped");
    }
};

QTEST_MAIN(SwappedFilesTest)
#include "SwappedFilesTest.moc"
