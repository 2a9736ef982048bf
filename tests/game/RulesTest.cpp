// SPDX-License-Identifier: MIT
#include "Doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quintumble::test {
namespace {

// Builds the log lines for places 1 to count of one group that all show the same picture:
// ("imgRun", 3, "emptysquare.bmp") gives "face imgRun1 emptysquare.bmp" up to "face imgRun3
// emptysquare.bmp".
std::vector<std::string> faceLines(const std::string& prefix, int count, const std::string& file) {
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k)
        lines.push_back("face " + prefix + std::to_string(k) + " " + file);
    return lines;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Matches whole log lines, not parts of them.
int count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Rolls with the clock at `second` and drops each rolled die into the first
// free place of the given groups, in order.
void rollAndPlace(Table& t, std::int64_t second, const std::vector<Group>& targets) {
    // The rolled places must be empty beforehand, or the roll is refused and the old dice are
    // moved instead. Die n goes to the nth target; with fewer than five targets the remaining dice
    // stay where they were rolled, and an empty list only rolls.
    t.clock.now = second;
    t.game.btnRollClick();
    int n = 1;
    for (Group group : targets) {
        // Relies on the group having a free place left.
        int k = 1;
        while (t.cell(group, k) != 0)
            ++k;
        t.game.imgRollClick(n);
        t.game.placeClick(Place{group, k});
        ++n;
    }
}

// Five rolls that fill every row slot, one row after another.
void fillEveryRow(Table& t, int rolls = 5) {
    using enum Group;
    // Entry n of a line receives die n of that roll. The fourth roll spills one die into
    // ThreeKind, and the fifth fills its last two slots and the Run. The pile is not used, so
    // stopping after four rolls leaves exactly five free row slots.
    const std::vector<std::vector<Group>> plan = {
        {Straight, Straight, Straight, Straight, Straight},
        {FullHouse, FullHouse, FullHouse, FullHouse, FullHouse},
        {FiveKind, FiveKind, FiveKind, FiveKind, FiveKind},
        {FourKind, FourKind, FourKind, FourKind, ThreeKind},
        {ThreeKind, ThreeKind, Run, Run, Run}};
    // The roll's index is also its clock second, which makes the dice the same on every run.
    for (int roll = 0; roll < rolls; ++roll)
        rollAndPlace(t, roll, plan[static_cast<std::size_t>(roll)]);
}

// ---- The generator ----

TEST(DiceGenerator, WorkedExamplesGiveTheirDice) {
    for (auto [seed, expected] :
         {std::pair{0U, std::array{1, 5, 3, 3, 1}}, std::pair{1U, std::array{5, 3, 3, 1, 5}}}) {
        DiceGenerator dice;
        dice.seed(seed);
        std::array<int, 5> got{};
        for (int& die : got)
            die = dice.RandomBelow(6) + 1;
        EXPECT_EQ(got, expected) << "seed " << seed;
    }
}

// The four draws from seed 0 explain the worked example: 0, 346, 13854878 and 1621890440 leave 0,
// 4, 2 and 2 when divided by 6, and adding one gives the dice 1 5 3 3.
TEST(DiceGenerator, KeepsTheFullSixtyFourBitState) {
    DiceGenerator dice;
    dice.seed(0);
    EXPECT_EQ(dice.draw(), 0);
    EXPECT_EQ(dice.draw(), 346);
    // A generator that drops the high half of its state between draws gives 6927612 here.
    EXPECT_EQ(dice.draw(), 13854878);
    EXPECT_EQ(dice.draw(), 1621890440);
}

TEST(DiceGenerator, RandomBelowZeroMakesNoDrawAndSixMakesOne) {
    // A second generator with the same seed tells which draw comes next.
    DiceGenerator dice, same;
    dice.seed(12345);
    same.seed(12345);
    // If this call used up a draw, the two generators would be one step apart and both comparisons
    // below would fail.
    EXPECT_EQ(dice.RandomBelow(0), 0);
    EXPECT_EQ(dice.RandomBelow(6), same.draw() % 6);
    EXPECT_EQ(dice.draw(), same.draw());
}

TEST(DiceGenerator, SeedsFromTheLowThirtyTwoBitsOfTheClock) {
    Table t;
    t.clock.now = (std::int64_t{1} << 32) + 1; // the same 32-bit value as 1
    t.game.fileNewGameClick();
    t.game.btnRollClick();
    EXPECT_EQ(t.board().rollDie, (std::array{5, 3, 3, 1, 5}));
}

// ---- New Game ----

TEST(NewGame, RunsItsStepsInOrder) {
    Table t;
    t.game.fileNewGameClick();

    // The whole log is compared, so an additional, missing or reordered view call fails the test.
    // Rolled places come first, then the rows in board order, then the pile.
    std::vector<std::string> expected = faceLines("imgRoll", 5, "emptysquare.bmp");
    for (auto [prefix, n] : {std::pair{"imgStr", 5},
                             {"imgFull", 5},
                             {"imgFive", 5},
                             {"imgFour", 4},
                             {"imgThree", 3},
                             {"imgRun", 3},
                             {"imgEnd", 3}})
        append(expected, faceLines(prefix, n, "emptysquare.bmp"));
    for (int row = 0; row < 6; ++row)
        expected.push_back("check " + std::to_string(row) + " hidden");
    expected.push_back("total caption hidden");
    for (int row = 0; row < 6; ++row)
        expected.push_back("score " + std::to_string(row) + " ''");
    // Reading the best is the last step, after everything on the screen has been reset.
    append(expected, {"total ''", "pile heading 'Use At End'", "roll enabled", "figure disabled",
                      "prompt hidden", "read high score"});
    EXPECT_EQ(t.view.log, expected);
}

TEST(NewGame, ResetsAGameInTheEndPhaseAndRereadsTheBest) {
    Table t;
    t.game.fileNewGameClick();
    fillEveryRow(t);
    ASSERT_EQ(t.board().endPhase, 1);
    t.game.btnFigureClick();
    t.game.optionsSoundsClick();
    // Set after the figuring, because a new best found there is written to the same file and would
    // replace the 77.
    t.file.content = 77;

    t.game.fileNewGameClick();
    const BoardState& b = t.board();
    EXPECT_EQ(b.rollCount, 0);
    EXPECT_EQ(b.endPhase, 0);
    EXPECT_EQ(b.handValue, 0);
    EXPECT_EQ(b.highScore, 77);
    EXPECT_EQ(b.soundsOn, 0) << "New Game leaves the sound switch alone";
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(b.score(row), 0);
        EXPECT_FALSE(t.view.checkVisible[row]);
        EXPECT_EQ(t.view.scoreText[row], "");
    }
    EXPECT_EQ(t.view.pileHeading, "Use At End");
    EXPECT_TRUE(t.view.rollEnabled);
    EXPECT_FALSE(t.view.figureEnabled);
    EXPECT_FALSE(t.view.figurePromptVisible);
    EXPECT_FALSE(t.view.totalCaptionVisible);
    for (auto& [name, face] : t.view.faces)
        EXPECT_EQ(face, "emptysquare.bmp") << name;
    // 5 rolled places, 25 row slots and 3 pile places: every picture was touched, so the loop
    // above covers the whole board.
    EXPECT_EQ(t.view.faces.size(), 33U);
}

TEST(NewGame, WithAHeldDieTheNewGameStartsWithAnEmptyHand) {
    Table t;
    t.game.fileNewGameClick();
    rollAndPlace(t, 0, {});
    t.game.imgRollClick(2);
    t.game.fileNewGameClick();
    t.clearLog();
    // With a die still in the hand, either of these clicks would drop it; with an empty hand both
    // are refused and nothing is logged.
    t.game.imgRowClick(Group::Straight, 1);
    t.game.imgEndClick(1);
    EXPECT_TRUE(t.view.log.empty());
    EXPECT_EQ(t.board().strSlot[0], 0);
}

TEST(NewGame, MissingEmptyFaceStopsAtTheFirstLoad) {
    Table t;
    t.game.fileNewGameClick();
    // Puts dice in two rows and on the pile, so that the clearing of those cells can be told from
    // leaving them alone. All five dice are placed, which lets the second roll go ahead.
    rollAndPlace(t, 0, {Group::Straight, Group::End, Group::Run, Group::Run, Group::Run});
    t.clock.now = 1;
    t.game.btnRollClick(); // 5 3 3 1 5 on the rolled places
    t.game.imgRollClick(4);
    t.game.btnFigureClick();
    const BoardState before = t.board();
    const auto facesBefore = t.view.faces;
    // A best that New Game would pick up if it got as far as the read; the unchanged highScore
    // below shows that it did not.
    t.file.content = 300;
    t.view.missingFiles.insert("emptysquare.bmp");
    t.clearLog();

    EXPECT_THROW(t.game.fileNewGameClick(), std::runtime_error);

    // The fake view logs the request before it fails, so this single line is the load that threw.
    EXPECT_EQ(t.view.log, std::vector<std::string>{"face imgRoll1 emptysquare.bmp"});
    const BoardState& b = t.board();
    // Row slots and pile are emptied before the first picture is requested. The rolled dice, the
    // counters, the hand, the scores and the best come after it, so the exception leaves them with
    // their old values.
    for (Group row : kRows)
        for (int k = 1; k <= slotCount(row); ++k)
            EXPECT_EQ(b.cell(Place{row, k}), 0) << controlName(Place{row, k});
    EXPECT_EQ(b.endSlot, (std::array{0, 0, 0}));
    EXPECT_EQ(b.rollDie, before.rollDie);
    EXPECT_EQ(b.rollCount, before.rollCount);
    EXPECT_EQ(b.endPhase, before.endPhase);
    EXPECT_EQ(b.handValue, before.handValue);
    EXPECT_EQ(b.handCell, before.handCell);
    EXPECT_EQ(b.strScore, before.strScore);
    EXPECT_EQ(b.runScore, before.runScore);
    EXPECT_EQ(b.highScore, before.highScore);
    EXPECT_EQ(t.view.faces, facesBefore) << "the pictures still show the old game";
}

// ---- Rolling ----

TEST(Roll, RequestsTheSoundThenDrawsAndShowsEachDieInTurn) {
    Table t;
    t.game.fileNewGameClick();
    t.clearLog();
    t.clock.now = 0;
    t.game.btnRollClick();
    EXPECT_EQ(t.view.log,
              (std::vector<std::string>{"sound roll", "face imgRoll1 dice1.bmp",
                                        "face imgRoll2 dice5.bmp", "face imgRoll3 dice3.bmp",
                                        "face imgRoll4 dice3.bmp", "face imgRoll5 dice1.bmp"}));
    EXPECT_EQ(t.board().rollCount, 1);
    EXPECT_EQ(t.board().endPhase, 0);
}

TEST(Roll, SoundOnlyWhileTheSwitchIsExactlyOne) {
    // 2 and -1 are there because the switch is compared with one, not tested for being non-zero.
    // The roll itself goes ahead and counts either way.
    for (int switchValue : {0, 2, -1}) {
        Table t;
        t.game.fileNewGameClick();
        t.board().soundsOn = switchValue;
        t.clearLog();
        t.game.btnRollClick();
        EXPECT_EQ(count(t.view.log, "sound roll"), 0) << switchValue;
        EXPECT_EQ(t.board().rollCount, 1);
    }
}

TEST(Roll, IsRefusedWhileARolledPlaceHoldsADie) {
    for (bool holdIt : {false, true}) {
        Table t;
        t.game.fileNewGameClick();
        // Four targets leave the fifth die on its rolled place. Holding it makes no difference,
        // since a taken die stays in its cell until it is dropped.
        rollAndPlace(t, 0, {Group::Straight, Group::Straight, Group::Straight, Group::Straight});
        if (holdIt)
            t.game.imgRollClick(5);
        const BoardState before = t.board();
        t.clearLog();
        // Another second means another seed than the first roll had.
        t.clock.now = 99;
        t.game.btnRollClick();
        EXPECT_TRUE(t.view.log.empty()) << "no sound, no face";
        EXPECT_EQ(t.board().rollDie, before.rollDie);
        EXPECT_EQ(t.board().rollCount, 1);
    }
}

TEST(Roll, TheFifthRollShowsItsDiceThenBeginsTheEndPhaseInOrder) {
    Table t;
    t.game.fileNewGameClick();
    // Four rolls with all their dice placed, so the rolled places are empty and the next roll is
    // accepted as the fifth.
    fillEveryRow(t, 4);
    EXPECT_EQ(t.board().endPhase, 0);
    t.clearLog();
    t.clock.now = 0;
    t.game.btnRollClick();
    // The last die's picture and the four steps that open the end phase.
    const std::vector<std::string> tail(t.view.log.end() - 5, t.view.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"face imgRoll5 dice1.bmp", "roll disabled",
                                              "figure enabled", "prompt shown",
                                              "pile heading 'Time To Use'"}));
    EXPECT_EQ(t.board().rollCount, 5);
    EXPECT_EQ(t.board().endPhase, 1);
}

TEST(Roll, AFaceThatCannotLoadLeavesTheRollHalfDoneAndUncounted) {
    Table t;
    t.game.fileNewGameClick();
    t.view.missingFiles.insert("dice3.bmp"); // the third die of the roll at second 0
    t.clock.now = 0;
    EXPECT_THROW(t.game.btnRollClick(), std::runtime_error);
    // Each die is stored before its picture is requested, and the next one is drawn only after
    // that. The third place therefore holds a 3 while still showing the empty square, and the last
    // two have not been drawn.
    EXPECT_EQ(t.board().rollDie, (std::array{1, 5, 3, 0, 0}));
    EXPECT_EQ(t.view.face({Group::Roll, 1}), "dice1.bmp");
    EXPECT_EQ(t.view.face({Group::Roll, 2}), "dice5.bmp");
    EXPECT_EQ(t.view.face({Group::Roll, 3}), "emptysquare.bmp");
    EXPECT_EQ(t.view.face({Group::Roll, 4}), "emptysquare.bmp");
    EXPECT_EQ(t.board().rollCount, 0);

    // The three dice that were rolled must be placed before the roll counts again.
    t.view.missingFiles.clear();
    t.game.btnRollClick();
    EXPECT_EQ(t.board().rollCount, 0);
    for (int n = 1; n <= 3; ++n) {
        t.game.imgRollClick(n);
        t.game.imgRowClick(Group::FiveKind, n);
    }
    // The clock is still at second 0, so the same dice come up; with the picture available again
    // the roll completes and is counted.
    t.game.btnRollClick();
    EXPECT_EQ(t.board().rollCount, 1);
}

// ---- Taking and dropping ----

// One row of the hand's state table: a position, a click, and what must follow.
struct HandCase {
    const char* name;
    // When true, four rolls are played first, so that the roll at second 0 is the fifth one and
    // opens the end phase.
    bool endPhase;
    std::function<void(Table&)> setUp; // after a roll at second 0: 1 5 3 3 1
    Place click;
    bool refused; // nothing may change and nothing may be shown
    // Whether the click must log the drop sound exactly once; otherwise it must not appear at all.
    bool dropSound;
    // Runs after refused clicks too.
    std::function<void(Table&)> check;
};

// Plays four rolls and stops just short of the end phase, which the caller's next roll begins.
// Each of the first three rolls puts its last die on the pile, and the fourth uses Run and
// ThreeKind instead. That leaves 17 dice in rows, a full pile of 3, and 8 free row slots, among
// them ThreeKind 2 and 3. The pile has to be filled now, since it takes no dice once the end phase
// has begun.
void reachEndPhase(Table& t) {
    for (int roll = 0; roll < 4; ++roll)
        rollAndPlace(t, 10 + roll,
                     {Group::Straight, Group::FullHouse, Group::FiveKind,
                      roll < 3 ? Group::FourKind : Group::Run,
                      roll < 3 ? Group::End : Group::ThreeKind});
}

TEST(Hand, FollowsItsStateTable) {
    const Place roll2{Group::Roll, 2}, roll4{Group::Roll, 4}, str1{Group::Straight, 1};
    const Place end1{Group::End, 1}, end2{Group::End, 2}, three3{Group::ThreeKind, 3};
    const auto nothing = [](Table&) {};
    // Makes a setup step that takes rolled die n. The number is captured by value because the step
    // runs long after this call has returned.
    const auto hold = [](int n) { return [n](Table& t) { t.game.imgRollClick(n); }; };
    const auto handIs = [](std::int32_t v) {
        return [v](Table& t) { EXPECT_EQ(t.board().handValue, v); };
    };
    const std::vector<HandCase> cases = {
        {"empty hand, rolled die: take", false, nothing, roll2, false, false,
         [](Table& t) {
             EXPECT_EQ(t.board().handValue, 5);
             EXPECT_EQ(t.view.face({Group::Roll, 2}), "dice5sel.bmp");
             EXPECT_EQ(t.board().rollDie[1], 5) << "a take leaves the die in its place";
             EXPECT_EQ(t.board().handCell, (Place{Group::Roll, 2}));
         }},
        {"empty hand, empty row slot", false, nothing, str1, true, false, nothing},
        {"empty hand, empty pile place", false, nothing, end1, true, false, nothing},
        {"holding, another rolled die: the new take replaces it", false, hold(2), roll4, false,
         false,
         [](Table& t) {
             // Place 4 holds a 3. The die taken earlier was never moved, so only its picture goes
             // back to the plain one.
             EXPECT_EQ(t.board().handValue, 3);
             EXPECT_EQ(t.view.face({Group::Roll, 2}), "dice5.bmp");
             EXPECT_EQ(t.view.face({Group::Roll, 4}), "dice3sel.bmp");
             EXPECT_EQ(t.board().rollDie[1], 5);
         }},
        {"holding, the same die again", false, hold(2), roll2, false, false,
         [](Table& t) {
             // Old and new place are the same here, so the plain redraw of the old one must not be
             // what remains on the screen.
             EXPECT_EQ(t.board().handValue, 5);
             EXPECT_EQ(t.view.face({Group::Roll, 2}), "dice5sel.bmp");
         }},
        {"holding, empty row slot: drop", false, hold(2), str1, false, true,
         [](Table& t) {
             // A drop copies the die to the target, empties the source and clears handValue. An
             // empty hand is recognised by handValue alone, because handCell still names the
             // source.
             EXPECT_EQ(t.board().handValue, 0);
             EXPECT_EQ(t.board().strSlot[0], 5);
             EXPECT_EQ(t.board().rollDie[1], 0);
             EXPECT_EQ(t.view.face({Group::Straight, 1}), "dice5.bmp");
             EXPECT_EQ(t.view.face({Group::Roll, 2}), "emptysquare.bmp");
             EXPECT_EQ(t.board().handCell, (Place{Group::Roll, 2})) << "a drop keeps the ref";
         }},
        {"holding, occupied row slot", false,
         [](Table& t) {
             t.game.imgRollClick(1);
             t.game.imgRowClick(Group::Straight, 1);
             t.game.imgRollClick(2);
         },
         str1, true, false, nothing},
        {"right after a drop, another empty slot", false,
         [](Table& t) {
             // The remembered source must not act as a held die: the second click finds an empty
             // slot but nothing to drop.
             t.game.imgRollClick(1);
             t.game.imgRowClick(Group::Straight, 2);
         },
         str1, true, false, nothing},
        {"holding, empty pile place before the end phase: drop", false, hold(3), end2, false, true,
         [](Table& t) {
             EXPECT_EQ(t.board().handValue, 0);
             EXPECT_EQ(t.board().endSlot[1], 3);
             EXPECT_EQ(t.board().rollDie[2], 0);
         }},
        {"holding, occupied pile place before the end phase", false,
         [](Table& t) {
             // The rolled 3 already lies on pile place 1 when the other 3 is held over it; an
             // occupied place takes no second die.
             t.game.imgRollClick(3);
             t.game.imgEndClick(1);
             t.game.imgRollClick(4);
         },
         end1, true, false, nothing},
        {"empty hand, pile die before the end phase", false,
         [](Table& t) {
             // Before the end phase the pile only receives dice, so a click on one with an empty
             // hand takes nothing.
             t.game.imgRollClick(3);
             t.game.imgEndClick(1);
         },
         end1, true, false, nothing},
        {"end phase, holding, empty pile place", true,
         [](Table& t) {
             // Empties pile place 1 by moving its die to a row, then holds a rolled die over it.
             // Before the end phase this same click would have been a drop.
             t.game.imgEndClick(1);
             t.game.imgRowClick(Group::ThreeKind, 3);
             t.game.imgRollClick(1);
         },
         end1, true, false, nothing},
        {"end phase, empty hand, pile die: take", true, nothing, end2, false, false,
         [](Table& t) {
             // The pile's dice come from the rolls at seconds 10 to 12, so the hand is compared
             // with the cell instead of a fixed number.
             EXPECT_NE(t.board().handValue, 0);
             EXPECT_EQ(t.board().handValue, t.board().endSlot[1]);
             EXPECT_EQ(t.board().handCell, (Place{Group::End, 2}));
         }},
        {"end phase, pile die to a row slot: the pile place empties", true,
         [](Table& t) { t.game.imgEndClick(3); }, three3, false, true,
         [](Table& t) {
             EXPECT_EQ(t.board().handValue, 0);
             EXPECT_EQ(t.board().endSlot[2], 0);
             EXPECT_NE(t.board().threeSlot[2], 0);
             EXPECT_EQ(t.view.face({Group::End, 3}), "emptysquare.bmp");
         }},
        {"holding, empty rolled place", false,
         [](Table& t) {
             // Rolled places accept no drops: the emptied place 2 refuses the held 3, which stays
             // in the hand.
             t.game.imgRollClick(2);
             t.game.imgRowClick(Group::Run, 1);
             t.game.imgRollClick(3);
         },
         roll2, true, false, handIs(3)},
    };

    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case keeps one case's moves from reaching the next.
        Table t;
        t.game.fileNewGameClick();
        if (c.endPhase)
            reachEndPhase(t);
        rollAndPlace(t, 0, {});
        ASSERT_EQ(t.board().endPhase, c.endPhase ? 1 : 0);
        c.setUp(t);
        const BoardState before = t.board();
        // Setup clicks log sounds and pictures of their own; clearing here leaves only what the
        // tested click causes.
        t.clearLog();
        t.game.placeClick(c.click);
        if (c.refused) {
            EXPECT_TRUE(t.view.log.empty()) << "a refused click shows nothing";
            EXPECT_TRUE(t.board() == before) << "a refused click changes nothing";
        }
        EXPECT_EQ(count(t.view.log, "sound drop"), c.dropSound ? 1 : 0);
        c.check(t);
    }
}

// Pins the order inside a drop: sound, target cell, target picture, then source and hand. When the
// picture fails, the 5 is in both the run slot and its rolled place, and the hand still holds it.
TEST(Hand, TheDropSoundComesFirstSoAFailedFaceStillSounds) {
    Table t;
    t.game.fileNewGameClick();
    rollAndPlace(t, 0, {});
    t.game.imgRollClick(2);
    t.view.missingFiles.insert("dice5.bmp");
    t.clearLog();
    EXPECT_THROW(t.game.imgRowClick(Group::Run, 2), std::runtime_error);
    EXPECT_EQ(t.view.log, (std::vector<std::string>{"sound drop", "face imgRun2 dice5.bmp"}));
    EXPECT_EQ(t.board().runSlot[1], 5) << "the cell is written before its face";
    EXPECT_EQ(t.board().handValue, 5);
    EXPECT_EQ(t.board().rollDie[1], 5);
}

TEST(Hand, TakeTwoThenFourThenDropMovesOnlyTheLastTaken) {
    Table t;
    t.game.fileNewGameClick();
    rollAndPlace(t, 1, {}); // 5 3 3 1 5
    // Takes a 3 and then the 1 beside it. Only the 1 may move, and the 3 must be back to its plain
    // picture.
    t.game.imgRollClick(2);
    t.game.imgRollClick(4);
    t.game.imgRowClick(Group::Straight, 1);
    EXPECT_EQ(t.board().strSlot[0], 1);
    EXPECT_EQ(t.view.face({Group::Straight, 1}), "dice1.bmp");
    EXPECT_EQ(t.board().rollDie, (std::array{5, 3, 3, 0, 5}));
    EXPECT_EQ(t.view.face({Group::Roll, 4}), "emptysquare.bmp");
    EXPECT_EQ(t.view.face({Group::Roll, 2}), "dice3.bmp");
    EXPECT_EQ(t.board().handValue, 0);
}

TEST(Hand, ATakeInTheOtherGroupRedrawsTheFormerlyHeldDiePlain) {
    Table t;
    t.game.fileNewGameClick();
    reachEndPhase(t);
    rollAndPlace(t, 0, {}); // 1 5 3 3 1
    t.game.imgEndClick(1);
    const std::string pileFace = t.view.face({Group::End, 1});
    // The pile die's value is not fixed here, so the test looks for "sel" in the file name instead
    // of naming the picture.
    ASSERT_NE(pileFace.find("sel"), std::string::npos);
    t.game.imgRollClick(3);
    EXPECT_EQ(t.view.face({Group::End, 1}).find("sel"), std::string::npos)
        << "only the held die shows its selected face";
    EXPECT_EQ(t.view.face({Group::Roll, 3}), "dice3sel.bmp");

    // And back the other way: the rolled die is redrawn plain when a pile die is taken.
    t.game.imgEndClick(2);
    EXPECT_EQ(t.view.face({Group::Roll, 3}), "dice3.bmp");
    t.game.imgRowClick(Group::ThreeKind, 3);
    EXPECT_EQ(t.board().endSlot[1], 0);
    EXPECT_EQ(t.board().rollDie[2], 3) << "the rolled die stays where it is";
}

TEST(Hand, ThePileSwitchesFromTargetToSourceAtTheFifthRoll) {
    Table t;
    t.game.fileNewGameClick();
    reachEndPhase(t); // three dice on the pile, eight row slots left
    // Counted before the fifth roll: 25 row slots less the 17 filled ones. The five dice of that
    // roll and the three on the pile then make the same 8.
    int freeRowSlots = 0;
    for (Group row : kRows)
        for (int k = 1; k <= slotCount(row); ++k)
            freeRowSlots += t.board().cell(Place{row, k}) == 0;
    EXPECT_EQ(freeRowSlots, 8);
    rollAndPlace(t, 0, {});
    int diceLeft = 0;
    for (Group group : {Group::Roll, Group::End})
        for (int k = 1; k <= slotCount(group); ++k)
            diceLeft += t.board().cell(Place{group, k}) != 0;
    EXPECT_EQ(diceLeft, freeRowSlots) << "every die left can still be placed";
    // Taking from the pile now works; dropping on it does not.
    t.game.imgEndClick(2);
    EXPECT_NE(t.board().handValue, 0);
    // Empties pile place 2, so that the later click on it meets a free place and is refused for
    // the phase, not for being occupied.
    t.game.imgRowClick(Group::ThreeKind, 3);
    t.game.imgRollClick(1);
    t.game.imgEndClick(2);
    EXPECT_EQ(t.board().endSlot[1], 0);
    // The held 1 is still in the hand, which shows that the pile did not take it.
    EXPECT_EQ(t.board().handValue, 1);
}

TEST(Hand, DropWithSoundsOffMovesSilently) {
    Table t;
    t.game.fileNewGameClick();
    // Switched off before the roll, so that both the roll and the drop are covered; the die must
    // still move.
    t.game.optionsSoundsClick();
    rollAndPlace(t, 0, {Group::Run});
    EXPECT_EQ(t.board().runSlot[0], 1);
    EXPECT_EQ(count(t.view.log, "sound drop") + count(t.view.log, "sound roll"), 0);
}

// ---- Sounds switch ----

TEST(SoundsSwitch, FlipsTheCheckMarkAndTheSwitch) {
    Table t;
    // A new table starts with sounds on, so the first click turns them off and the second restores
    // them.
    t.game.optionsSoundsClick();
    EXPECT_FALSE(t.view.soundsMenuChecked);
    EXPECT_EQ(t.board().soundsOn, 0);
    t.game.optionsSoundsClick();
    EXPECT_TRUE(t.view.soundsMenuChecked);
    EXPECT_EQ(t.board().soundsOn, 1);
}

} // namespace
} // namespace quintumble::test
