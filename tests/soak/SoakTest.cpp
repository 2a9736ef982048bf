// SPDX-License-Identifier: MIT
// Random play against the real window, the real generated faces and sounds and a
// real high score file, for many games: clicks on the 33 places and the two
// buttons through the window's own event path, and the menu items New Game,
// Sounds, High Score, Rules and About. Every modal box and dialog is answered by
// its own button. After every event the game must still hold together; at the
// end the memory must be where it was after the first tenth of the run.
//
// QUINTUMBLE_SOAK_SEED repeats a run (its seed is printed at the start and in
// every failure); QUINTUMBLE_SOAK_EVENTS sets the number of events.

#include "GuiSupport.h"
#include "Robustness.h"
#include "ui/AboutForm.h"
#include "ui/HighScoreForm.h"
#include "ui/frmPlay.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <span>
#include <vector>

using namespace quintumble;
using namespace quintumble::test;
using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer the resident size also counts the freed blocks that it
// holds back to catch late uses (up to 256 MB), whose pages keep being touched
// for the whole run; what the program itself holds is the allocator's count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The memory baseline is taken after a tenth of the events, so a run of this length has 10,000
// events to warm up and 90,000 in which growth counts.
constexpr long long kDefaultEvents = 100'000;
// What memory may grow between the first tenth of the run and its end.
constexpr long long kMemorySlackKb = 10 * 1024;

// Only Place needs a position with it; the other moves travel with an empty Place that is never
// looked at.
enum class Event { Place, Roll, Figure, NewGame, Sounds, HighScore, Rules, About };

QString describe(Event event, Place place) {
    switch (event) {
    case Event::Place:
        return QStringLiteral("click on %1").arg(QString::fromStdString(controlName(place)));
    case Event::Roll:
        return QStringLiteral("click on Roll Dice");
    case Event::Figure:
        return QStringLiteral("click on Figure Total Score");
    case Event::NewGame:
        return QStringLiteral("File > New Game");
    case Event::Sounds:
        return QStringLiteral("Options > Sounds");
    case Event::HighScore:
        return QStringLiteral("File > High Score");
    case Event::Rules:
        return QStringLiteral("Help > Rules");
    case Event::About:
        return QStringLiteral("Help > About");
    }
    return {};
}

#if defined(__SANITIZE_ADDRESS__)
// Names the quantity in the closing report. The two builds measure different things, so their
// figures should not be compared with each other.
constexpr const char* kMemoryMeasure = "heap in use";
long long memoryKb() {
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
constexpr const char* kMemoryMeasure = "resident";
long long memoryKb() {
    return residentKb();
}
#endif

// Base 0 makes the prefix decide: "16" and "0x10" both give 16, "010" gives 8. A variable that is
// unset or does not parse gives the fallback without a message, so a mistyped seed starts a fresh
// random run.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

} // namespace

// Plays one long random session and checks it against its own bookkeeping. For each event the loop
// picks a move, copies the board, performs the move and hands both states to problemAfter, whose
// first complaint ends the run. A zero-interval timer calls answerModal meanwhile, which closes
// the boxes and records what they said for problemAfter to judge. The moves and the clock values
// come from one seeded generator, so an added, dropped or reordered draw changes the run that a
// given seed repeats.
class SoakTest : public WindowTest {
    Q_OBJECT

    std::mt19937_64 random;

    // What the modal answerer saw.
    int newBestBoxes = 0;
    // Only reported at the end of the run; no check depends on it.
    int dialogsAnswered = 0;
    QString scoreShown; // by the High Score dialog, when it was last answered
    QStringList errorBoxes;

    // The faces as the files hold them: [0] empty, [1..6] plain, [7..12] selected.
    std::vector<QImage> faces;

    // The game as this test follows it: the dice rolled since the last New Game.
    bool started = false;
    // Indexed by the value of the die, so slot 0 stays 0. Dice are added when a roll is seen and
    // cleared by New Game.
    std::array<int, 7> rolled{};

    // Gives 0 to bound - 1. The bound must not be 0, because the subtraction would wrap and give
    // the full 64-bit range; callers that pick from a list test that it is not empty first. The
    // standard leaves the distribution's algorithm open, so a seed repeats a run only with the
    // same standard library.
    std::uint64_t below(std::uint64_t bound) {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random);
    }

    // A left click at a random point of a control, through the window's event path.
    void clickSomewhereOn(QWidget* control) {
        const QPoint inside(static_cast<int>(below(static_cast<std::uint64_t>(control->width()))),
                            static_cast<int>(below(static_cast<std::uint64_t>(control->height()))));
        // The click goes to the native window and not to the control, so Qt has to find the widget
        // under the point itself. Clicks on a disabled button are therefore tried too, and must
        // change nothing.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window.get(), inside));
    }

    // Answers every modal box and dialog with its own button, as a player would.
    void answerModal() {
        // Handles one modal window per call; a second one, opened behind or after it, is answered
        // at a later tick of the timer.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // QMessageBox is itself a QDialog, so it has to be tested first, or message boxes would be
        // counted as dialogs and their texts lost.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // An error box is closed like the others so that the run does not hang; its text is
            // kept, and problemAfter turns it into a failure.
            if (box->icon() == QMessageBox::Critical)
                errorBoxes << box->text();
            else if (box->text() == QLatin1String("You Set A New High Score"))
                ++newBestBoxes;
            box->buttons().constFirst()->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            ++dialogsAnswered;
            // Only a dialog with this label sets the text. The loop clears it before each event,
            // so an earlier dialog's score cannot pass for the present one.
            if (auto* score = dialog->findChild<QLabel*>(QStringLiteral("lblScore")))
                scoreShown = score->text();
            // A dialog without a push button is accepted directly, since leaving it open would
            // block the event that opened it.
            if (auto* ok = dialog->findChild<QPushButton*>())
                ok->click();
            else
                dialog->accept();
        } else {
            modal->close();
        }
    }

    // Whether a die of this value in this empty row slot still lets the row be made.
    static bool keepsThePatternOpen(const BoardState& b, Place slot, std::int32_t value) {
        // Looks only at dice already in the row, so an empty row takes any value. Slots count from
        // 1, as Place::index does, while the span counts from 0.
        const std::span<const std::int32_t> row = b.cells(slot.group);
        const auto at = [&](int k) { return row[static_cast<std::size_t>(k - 1)]; };
        const int count = static_cast<int>(row.size());
        switch (slot.group) {
        case Group::Straight:
        case Group::Run:
            // Values must rise by one per slot. With a 4 meant for slot 2, slot 1 may hold only a
            // 3 and slot 3 only a 5, or be empty.
            for (int k = 1; k <= count; ++k)
                if (at(k) != 0 && at(k) != value + (k - slot.index))
                    return false;
            return true;
        case Group::FullHouse: {
            // Slots 1 to 3 are the triple and 4 to 5 the pair. Only the part that the slot belongs
            // to is compared: a die for slot 5 has to match slot 4 and nothing else.
            const int first = slot.index <= 3 ? 1 : 4, last = slot.index <= 3 ? 3 : 5;
            for (int k = first; k <= last; ++k)
                if (at(k) != 0 && at(k) != value)
                    return false;
            return true;
        }
        default:
            for (int k = 1; k <= count; ++k)
                if (at(k) != 0 && at(k) != value)
                    return false;
            return true;
        }
    }

    // A move that takes the game on: take a die, drop it where it may go, roll,
    // figure, or start again.
    std::pair<Event, Place> purposefulMove() {
        // Decides from the board alone, in order: begin a game, place the die in hand, pick up a
        // rolled die, pick up a pile die in the end phase, then roll or finish.
        const BoardState& b = window->board();
        auto pick = [&](const std::vector<Place>& places) {
            return places.at(static_cast<std::size_t>(below(places.size())));
        };
        // Sorts the places by what can be done with them. Filled row slots go into no list,
        // because a die in a row stays there.
        std::vector<Place> emptyRowSlots, emptyPile, rolledDice, pileDice;
        for (const Place& p : allPlaces()) {
            const bool empty = b.cell(p) == 0;
            if (isRow(p.group) && empty)
                emptyRowSlots.push_back(p);
            else if (p.group == Group::End)
                (empty ? emptyPile : pileDice).push_back(p);
            else if (p.group == Group::Roll && !empty)
                rolledDice.push_back(p);
        }
        // Before the first New Game every other move must leave the board as it is, so nothing
        // else would take the game on.
        if (!started)
            return {Event::NewGame, {}};
        if (b.handValue != 0) {
            std::vector<Place> targets = emptyRowSlots;
            // The pile accepts dice only until the fifth roll; after that the rows are the only
            // targets.
            if (b.endPhase == 0)
                targets.insert(targets.end(), emptyPile.begin(), emptyPile.end());
            std::vector<Place> fitting;
            for (const Place& p : emptyRowSlots)
                if (keepsThePatternOpen(b, p, b.handValue))
                    fitting.push_back(p);
            // Mostly where the row can still be made, so that games score and set new bests.
            if (!fitting.empty() && below(4) != 0)
                return {Event::Place, pick(fitting)};
            // Reached one time in four when a fitting slot exists, and whenever none does. Bad
            // placements are wanted too, so that spoiled rows and low totals also occur.
            if (!targets.empty())
                return {Event::Place, pick(targets)};
        } else if (!rolledDice.empty() && (!emptyRowSlots.empty() || !emptyPile.empty())) {
            return {Event::Place, pick(rolledDice)};
        } else if (b.endPhase == 1 && !pileDice.empty() && !emptyRowSlots.empty()) {
            return {Event::Place, pick(pileDice)};
        }
        // A roll is due only when the five rolled places are empty. Otherwise three times in four
        // the game is figured, and one time in four it is abandoned for a new one.
        if (b.endPhase == 0 && rolledDice.empty())
            return {Event::Roll, {}};
        return {below(4) == 0 ? Event::NewGame : Event::Figure, {}};
    }

    std::pair<Event, Place> anyMove() {
        // Picks without regard to the state, so clicks that the game must ignore are tried as
        // well: 85 % on places, the rest on buttons and menus.
        const std::uint64_t roll = below(1000);
        if (roll < 850) {
            const auto places = allPlaces();
            return {Event::Place, places.at(static_cast<std::size_t>(below(places.size())))};
        }
        // Each limit is the exclusive upper end of its share: 905 is not below 900 but is below
        // 940, so it gives Figure. The entries must stay in ascending order, and the last limit
        // must stay above 999, the largest draw.
        const std::pair<std::uint64_t, Event> others[] = {
            {900, Event::Roll},   {940, Event::Figure},    {960, Event::NewGame},
            {980, Event::Sounds}, {987, Event::HighScore}, {994, Event::Rules},
            {1000, Event::About}};
        for (const auto& [limit, event] : others)
            if (roll < limit)
                return {event, {}};
        return {Event::About, {}};
    }

    void perform(Event event, Place place) {
        switch (event) {
        case Event::Place:
            clickSomewhereOn(window->image(place));
            break;
        case Event::Roll:
            clickSomewhereOn(child<QPushButton>("btnRoll"));
            break;
        case Event::Figure:
            clickSomewhereOn(child<QPushButton>("btnFigure"));
            break;
        case Event::NewGame:
            child<QAction>("fileNewGame")->trigger();
            break;
        case Event::Sounds:
            child<QAction>("optionsSounds")->trigger();
            break;
        case Event::HighScore:
            child<QAction>("fileHighScore")->trigger();
            break;
        case Event::Rules:
            child<QAction>("helpRules")->trigger();
            break;
        case Event::About:
            child<QAction>("helpAbout")->trigger();
            break;
        }
    }

    // A die in the hand still lies in the cell it was taken from, and that cell alone shows the
    // selected face. A held 4 uses index 10, an unheld one index 4.
    const QImage& expectedFace(const BoardState& b, Place p) const {
        const std::int32_t value = b.cell(p);
        const bool held = value != 0 && b.handValue != 0 && b.handImage() == p;
        return faces.at(static_cast<std::size_t>(value == 0 ? 0 : held ? value + 6 : value));
    }

    // Reads the file itself rather than asking the game. A missing file or one that holds no
    // number gives the caller's value: New Game passes the old best, which must then be unchanged,
    // and the check after figuring passes -1, so that a missing file fails.
    static int storedBest(int otherwise) {
        QFile file(QStringLiteral("technical.dat"));
        if (!file.open(QIODevice::ReadOnly))
            return otherwise;
        bool ok = false;
        const int value = file.readAll().toInt(&ok);
        return ok ? value : otherwise;
    }

    // Everything that must hold after an event; returns what does not.
    QString problemAfter(Event event, const BoardState& before, int newBestsBefore) {
        // The order of the checks matters: ranges are proved before values serve as indices, and
        // the bookkeeping for New Game and rolls is updated before the dice are counted against
        // it.
        const BoardState& b = window->board();
        if (!errorBoxes.isEmpty())
            return QStringLiteral("an error box: ") + errorBoxes.join(QStringLiteral(" / "));
        if (QApplication::activeModalWidget())
            return QStringLiteral("a modal window is still open");
        if (event == Event::HighScore && scoreShown != QString::number(b.highScore))
            return QStringLiteral("the High Score dialog showed \"%1\" for %2")
                .arg(scoreShown)
                .arg(b.highScore);

        std::array<int, 7> onBoard{};
        for (const Place& p : allPlaces()) {
            const std::int32_t value = b.cell(p);
            if (value < 0 || value > 6)
                return QStringLiteral("%1 holds %2")
                    .arg(QString::fromStdString(controlName(p)))
                    .arg(value);
            ++onBoard[static_cast<std::size_t>(value)];
        }
        if (b.handValue < 0 || b.handValue > 6)
            return QStringLiteral("the hand holds %1").arg(b.handValue);
        // The end phase is tied to the count: it is 1 exactly when all five rolls are used.
        if (b.rollCount < 0 || b.rollCount > 5 || b.endPhase != (b.rollCount == 5 ? 1 : 0))
            return QStringLiteral("rollCount %1 with endPhase %2").arg(b.rollCount).arg(b.endPhase);

        if (event == Event::NewGame) {
            started = true;
            rolled.fill(0);
            // An empty place holds 0, so onBoard[0] equal to 33 means that every place is empty.
            if (b.handValue != 0 || b.rollCount != 0 || onBoard[0] != 33)
                return QStringLiteral("New Game left dice, a hand or rolls behind");
            for (int row = 0; row < kRowCount; ++row)
                if (b.score(row) != 0)
                    return QStringLiteral("New Game left a row score");
            // The best on the board follows the file only at New Game. A best written by figuring
            // is therefore not on the board until the next game begins.
            if (b.highScore != storedBest(before.highScore))
                return QStringLiteral("New Game read %1 as the best, the file holds %2")
                    .arg(b.highScore)
                    .arg(storedBest(before.highScore));
        } else if (b.highScore != before.highScore) {
            return QStringLiteral("the best changed outside New Game");
        }
        if (!started) {
            // Compares with a default board, after copying over the two fields that may differ
            // before a game: the sound switch and the best score.
            BoardState untouched;
            untouched.soundsOn = b.soundsOn;
            untouched.highScore = b.highScore;
            return b == untouched ? QString() : QStringLiteral("the board changed before any game");
        }

        // A roll fills the five rolled places only when all are empty, and adds
        // five dice to the game; after that dice only move, one place at a time.
        if (b.rollCount == before.rollCount + 1 && event != Event::NewGame) {
            // A roll is recognised by the count and not by the event, so a click on Roll that the
            // game rightly ignored adds no dice here.
            for (std::size_t n = 0; n < 5; ++n) {
                if (before.rollDie[n] != 0 || b.rollDie[n] < 1)
                    return QStringLiteral("a roll over dice not yet placed");
                ++rolled[static_cast<std::size_t>(b.rollDie[n])];
            }
        } else if (b.rollCount != before.rollCount && event != Event::NewGame) {
            return QStringLiteral("rollCount went from %1 to %2")
                .arg(before.rollCount)
                .arg(b.rollCount);
        }
        // Dice are conserved value by value. If the rolls so far gave two 5s, the board must show
        // exactly two wherever they were moved; a die in the hand is counted once, in the cell it
        // came from.
        int diceOnBoard = 0;
        for (std::size_t v = 1; v <= 6; ++v) {
            diceOnBoard += onBoard[v];
            if (onBoard[v] != rolled[v])
                return QStringLiteral("the board holds %1 dice of %2, the game rolled %3")
                    .arg(onBoard[v])
                    .arg(v)
                    .arg(rolled[v]);
        }
        if (diceOnBoard != 5 * b.rollCount || diceOnBoard > 25)
            return QStringLiteral("%1 dice on the board after %2 rolls")
                .arg(diceOnBoard)
                .arg(b.rollCount);

        if (b.handValue != 0) {
            // The hand can come only from the rolled places or the pile. The test for an empty
            // handCell must stay first, as the later ones dereference it.
            if (!b.handCell ||
                (b.handCell->group != Group::Roll && b.handCell->group != Group::End) ||
                b.cell(*b.handCell) != b.handValue)
                return QStringLiteral("the hand does not match the place it came from");
        }
        if (event != Event::NewGame) {
            for (const Place& p : allPlaces()) {
                const std::int32_t was = before.cell(p), is = b.cell(p);
                if (isRow(p.group) && was != 0 && is != was)
                    return QStringLiteral("a die left the row slot %1")
                        .arg(QString::fromStdString(controlName(p)));
                // The pile only fills before the end phase and only empties during it. The phase
                // before the event is the one that counts, because it governed the move.
                if (p.group == Group::End && was == 0 && is != 0 && before.endPhase != 0)
                    return QStringLiteral("a die reached the pile in the end phase");
                if (p.group == Group::End && was != 0 && is == 0 && before.endPhase != 1)
                    return QStringLiteral("a die left the pile before the end phase");
            }
        }

        // The controls and every picture show the state.
        if (child<QPushButton>("btnRoll")->isEnabled() != (b.endPhase == 0) ||
            child<QPushButton>("btnFigure")->isEnabled() != (b.endPhase == 1) ||
            child<QLabel>("lblFigure")->isVisible() != (b.endPhase == 1) ||
            child<QLabel>("lblEnd")->text() !=
                (b.endPhase == 1 ? QLatin1String("Time To Use") : QLatin1String("Use At End")))
            return QStringLiteral("the buttons or labels do not show the phase");
        if (child<QAction>("optionsSounds")->isChecked() != (b.soundsOn == 1))
            return QStringLiteral("the Sounds check mark does not show the switch");
        // Compares the picture each control holds with the face read from file, so a missed
        // repaint of the old or new cell of a moved die shows up here.
        for (const Place& p : allPlaces())
            if (window->image(p)->picture() != expectedFace(b, p))
                return QStringLiteral("%1 does not show the face of %2")
                    .arg(QString::fromStdString(controlName(p)))
                    .arg(b.cell(p));

        // Figuring shows the sum of the rows; a total above the best read is
        // announced and written, and nothing else is.
        int total = 0;
        for (int row = 0; row < kRowCount; ++row)
            total += b.score(row);
        // A Figure click before the end phase hits a disabled button and must neither score nor
        // announce anything.
        const bool figured = event == Event::Figure && before.endPhase == 1;
        if (figured && child<QLabel>("lblTotal")->text() != QString::number(total))
            return QStringLiteral("the total shown is not the sum of the rows");
        // The comparison is with the best read at New Game. With a best of 200 and a total of 230,
        // each Figure click in that game is due its own box; a total of exactly 200 is due none.
        const int expectedBoxes = newBestsBefore + (figured && total > b.highScore ? 1 : 0);
        if (newBestBoxes != expectedBoxes)
            return QStringLiteral("%1 new-best boxes where %2 were due")
                .arg(newBestBoxes)
                .arg(expectedBoxes);
        if (figured && total > b.highScore && storedBest(-1) != total)
            return QStringLiteral("the new best %1 was not written").arg(total);
        return {};
    }

  private slots:
    void randomPlayKeepsEveryGameWhole() {
        const std::uint64_t seed =
            fromEnvironment("QUINTUMBLE_SOAK_SEED", QRandomGenerator::system()->generate64());
        const long long events =
            static_cast<long long>(fromEnvironment("QUINTUMBLE_SOAK_EVENTS", kDefaultEvents));
        // With fewer than 10 events, events / 10 is 0 and the baseline would never be taken. This
        // also refuses environment values so large that the cast turned them negative.
        QVERIFY(events >= 10);
        const QString repeat = QStringLiteral("QUINTUMBLE_SOAK_SEED=%1").arg(seed);
        qInfo("soak: %lld events, %s", events, qPrintable(repeat));
        random.seed(seed);

        folder = std::make_unique<GameFolder>();
        // The order of loading sets the indices that expectedFace uses: dice3.bmp lands at 3 and
        // dice3sel.bmp at 9.
        faces.push_back(readPictureFile(QStringLiteral("emptysquare.bmp")));
        for (const char* pattern : {"dice%1.bmp", "dice%1sel.bmp"})
            for (int v = 1; v <= 6; ++v)
                faces.push_back(readPictureFile(QString::fromLatin1(pattern).arg(v)));
        QVERIFY(openWindow());

        QTimer answerer;
        // With interval 0 the timer fires whenever an event loop is idle, including the nested
        // loop of a modal dialog. That is how a dialog gets answered while perform is still
        // waiting for it to close.
        answerer.setInterval(0);
        connect(&answerer, &QTimer::timeout, this, [this] { answerModal(); });
        answerer.start();

        Watchdog watchdog("the soak's first event", 30s);
        QElapsedTimer elapsed;
        elapsed.start();
        long long memoryAtTenth = -1;
        int games = 0, figured = 0;
        for (long long i = 0; i < events; ++i) {
            // Half the moves are purposeful, as random clicks alone would seldom carry a game
            // through to its figuring.
            const auto [event, place] = below(2) == 0 ? purposefulMove() : anyMove();
            const QString what = describe(event, place);
            // Fed before the event is performed, so the description in place during a hang is that
            // of the event that hangs.
            watchdog.feed(
                QStringLiteral("soak event %1 (%2), %3").arg(i).arg(what, repeat).toStdString());
            // A copy, because perform changes the window's board and the checks need both states.
            const BoardState before = window->board();
            const int newBestsBefore = newBestBoxes;
            scoreShown.clear();
            // The shift clears the top bit, so the value fits a signed 64-bit integer and is never
            // negative. It comes from the seeded generator, so a repeated run sees the same times.
            clock.now = static_cast<std::int64_t>(random() >> 1);
            perform(event, place);
            const QString problem = problemAfter(event, before, newBestsBefore);
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after event %1 (%2): %3; %4")
                                     .arg(i)
                                     .arg(what, problem, repeat)));
            games += event == Event::NewGame;
            figured += event == Event::Figure && before.endPhase == 1;
            // Taken late enough that one-time allocations, such as those of the first dialogs, do
            // not count as growth.
            if (i + 1 == events / 10)
                memoryAtTenth = memoryKb();
        }
        answerer.stop();

        const long long memoryAtEnd = memoryKb();
        qInfo(
            "soak: %lld events in %.1f s, %d games begun, %d figurings, %d new bests, %d dialogs; "
            "%s %lld kB after a tenth, %lld kB at the end (resident now %lld kB)",
            events, static_cast<double>(elapsed.elapsed()) / 1000.0, games, figured, newBestBoxes,
            dialogsAnswered, kMemoryMeasure, memoryAtTenth, memoryAtEnd, residentKb());
        QVERIFY(memoryAtTenth > 0);
        // Only growth fails; ending with less memory than at the baseline passes.
        QVERIFY2(memoryAtEnd - memoryAtTenth <= kMemorySlackKb,
                 qPrintable(QStringLiteral("memory grew by %1 kB; %2")
                                .arg(memoryAtEnd - memoryAtTenth)
                                .arg(repeat)));
    }

    // Qt Test runs this after the last test function even when that one failed, so the window is
    // also closed after an early QFAIL.
    void cleanupTestCase() { closeWindow(); }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
