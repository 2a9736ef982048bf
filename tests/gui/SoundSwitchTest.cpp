// SPDX-License-Identifier: MIT
// The sound switch heard on the real mixed output: SDL's disk driver records
// everything the game plays into a file of raw 16-bit samples.
#include "GuiSupport.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

#include <cstdlib>
#include <memory>

using namespace quintumble;
using namespace quintumble::test;

// Each test notes the recording's size, acts on the board, then lets time pass and looks for the
// loudest sample written after that mark. A peak of 0 means silence, one above 1000 a sound. Marks
// must be taken before the action, since the file only grows while the game plays.
class SoundSwitchTest : public WindowTest {
    Q_OBJECT

    QString recording;

    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    DieImage* place(Place p) {
        return window->findChild<DieImage*>(QString::fromStdString(controlName(p)));
    }

    qint64 recordedBytes() const { return QFileInfo(recording).size(); }

    // The loudest sample recorded from byte `from` on, after letting `ms` of sound play.
    int loudestAfter(qint64 from, int ms) {
        QTest::qWait(ms);
        QFile file(recording);
        // -1 fails both kinds of check, the one for 0 and the one for more than 1000, so an
        // unreadable recording never passes as silence.
        if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
            return -1;
        const QByteArray bytes = file.readAll();
        int loudest = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            // The low byte comes first. The unsigned casts keep a byte above 127 from spreading
            // its sign over the other: 0x18 and 0xFC make 0xFC18, which is -1000, a loudness of
            // 1000.
            const auto sample =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

    // Takes rolled die n and drops it into the first free slot of the row.
    void place(int n, Group row) {
        clickOn(place({Group::Roll, n}));
        // The row must have a free slot, as nothing else ends this search.
        int k = 1;
        while (window->board().cell(Place{row, k}) != 0)
            ++k;
        clickOn(place({row, k}));
    }

  private slots:
    void init() {
        folder = std::make_unique<GameFolder>();
        recording = folder->path(QStringLiteral("output.raw"));
        // Both variables must be set before the window opens, because SDL reads them when it
        // starts its audio.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", recording.toLocal8Bit());
        QVERIFY(openWindow());
        action("fileNewGame")->trigger();
    }
    void cleanup() {
        closeWindow();
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void switchedOffARollAndADropAreSilentAndOnAgainTheySound() {
        action("optionsSounds")->trigger();
        QCOMPARE(window->board().soundsOn, 0);
        const qint64 start = recordedBytes();
        clickOn(window->findChild<QPushButton*>(QStringLiteral("btnRoll")));
        QCOMPARE(window->board().rollCount, 1);
        place(1, Group::Straight);
        // The wait covers the roll and the drop together, so a late sound from either would be
        // caught.
        QCOMPARE(loudestAfter(start, 1200), 0);

        action("optionsSounds")->trigger();
        QCOMPARE(window->board().soundsOn, 1);
        const qint64 beforeDrop = recordedBytes();
        place(2, Group::Straight);
        QVERIFY(loudestAfter(beforeDrop, 500) > 1000);

        place(3, Group::Straight);
        place(4, Group::Straight);
        place(5, Group::Straight);
        // Lets the last drops die away first; otherwise their sound would fall after the mark and
        // be taken for the roll's.
        QTest::qWait(500);
        const qint64 beforeRoll = recordedBytes();
        clickOn(window->findChild<QPushButton*>(QStringLiteral("btnRoll")));
        QCOMPARE(window->board().rollCount, 2);
        QVERIFY(loudestAfter(beforeRoll, 500) > 1000);
    }

    void takingADieAndNewGameAreSilent() {
        QTest::qWait(300);
        const qint64 start = recordedBytes();
        action("optionsSounds")->trigger(); // off for the roll itself
        clickOn(window->findChild<QPushButton*>(QStringLiteral("btnRoll")));
        action("optionsSounds")->trigger(); // and on again
        clickOn(place({Group::Roll, 3}));
        action("fileNewGame")->trigger();
        // Sounds were on again while the die was taken and New Game started, so the silence is
        // theirs and not the switch's.
        QCOMPARE(loudestAfter(start, 600), 0);
    }
};

QTEST_MAIN(SoundSwitchTest)
#include "SoundSwitchTest.moc"
