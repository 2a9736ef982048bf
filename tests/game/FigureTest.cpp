// SPDX-License-Identifier: MIT
#include "Doubles.h"
#include "Oracle.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintumble::test {
namespace {

enum class Outcome { Made, Failed, LeftAsItWas };

struct RowCase {
    Group row;
    std::vector<std::int32_t> slots;
    Outcome outcome;
    std::int32_t score; // for a made row
};

std::ostream& operator<<(std::ostream& out, const RowCase& c) {
    out << controlName(Place{c.row, 1}) << " holding";
    for (auto v : c.slots)
        out << ' ' << v;
    return out;
}

class RowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowTest, ScoresTheRowAsItStands) {
    const RowCase& c = GetParam();
    const int row = rowNumber(c.row);
    Table t;
    for (std::size_t k = 0; k < c.slots.size(); ++k)
        t.cell(c.row, static_cast<int>(k) + 1) = c.slots[k];
    // Values no figuring would write, so that "left as it was" shows.
    t.board().score(row) = 1234;
    t.view.scoreText[row] = "before";
    t.view.checkVisible[row] = false;

    t.game.btnFigureClick();

    switch (c.outcome) {
    case Outcome::Made:
        EXPECT_EQ(t.board().score(row), c.score);
        EXPECT_EQ(t.view.scoreText[row], std::to_string(c.score));
        EXPECT_TRUE(t.view.checkVisible[row]);
        break;
    case Outcome::Failed:
        EXPECT_EQ(t.board().score(row), 0);
        EXPECT_EQ(t.view.scoreText[row], "0");
        EXPECT_FALSE(t.view.checkVisible[row]);
        break;
    case Outcome::LeftAsItWas:
        EXPECT_EQ(t.board().score(row), 1234);
        EXPECT_EQ(t.view.scoreText[row], "before");
        EXPECT_FALSE(t.view.checkVisible[row]);
        break;
    }

    // The oracle that the other test levels judge by knows the same examples.
    const oracle::RowResult figured = oracle::figureRow(row, c.slots);
    const oracle::Outcome expected = c.outcome == Outcome::Made     ? oracle::Outcome::Made
                                     : c.outcome == Outcome::Failed ? oracle::Outcome::Failed
                                                                    : oracle::Outcome::LeftAsItWas;
    EXPECT_EQ(oracle::outcomeName(figured.outcome), oracle::outcomeName(expected));
    EXPECT_EQ(figured.score, c.score);
}

using enum Outcome;
using enum Group;

INSTANTIATE_TEST_SUITE_P(
    EveryRow, RowTest,
    ::testing::Values(
        // Straight: ascending by one, left to right only
        RowCase{Straight, {1, 2, 3, 4, 5}, Made, 65}, RowCase{Straight, {2, 3, 4, 5, 6}, Made, 70},
        RowCase{Straight, {6, 5, 4, 3, 2}, Failed, 0},
        RowCase{Straight, {5, 4, 3, 2, 1}, Failed, 0},
        RowCase{Straight, {1, 3, 2, 4, 5}, Failed, 0},
        RowCase{Straight, {0, 1, 2, 3, 4}, LeftAsItWas, 0},
        RowCase{Straight, {0, 0, 0, 0, 0}, Failed, 0},
        RowCase{Straight, {1, 2, 3, 4, 0}, Failed, 0},
        // Full House: three in slots 1-3, two in slots 4-5; five alike count
        RowCase{FullHouse, {3, 3, 3, 5, 5}, Made, 69},
        RowCase{FullHouse, {5, 5, 3, 3, 3}, Failed, 0},
        RowCase{FullHouse, {4, 4, 4, 4, 4}, Made, 70},
        RowCase{FullHouse, {6, 6, 6, 6, 6}, Made, 80},
        RowCase{FullHouse, {2, 2, 5, 5, 5}, Failed, 0},
        RowCase{FullHouse, {0, 0, 0, 0, 0}, LeftAsItWas, 0},
        RowCase{FullHouse, {0, 0, 0, 4, 4}, LeftAsItWas, 0},
        RowCase{FullHouse, {3, 3, 3, 0, 0}, LeftAsItWas, 0},
        RowCase{FullHouse, {3, 3, 3, 4, 0}, Failed, 0},
        RowCase{FullHouse, {0, 0, 3, 4, 4}, Failed, 0},
        // The three kinds: all alike, in any slots
        RowCase{FiveKind, {2, 2, 2, 2, 2}, Made, 60}, RowCase{FiveKind, {1, 1, 1, 1, 2}, Failed, 0},
        RowCase{FiveKind, {0, 0, 0, 0, 0}, LeftAsItWas, 0},
        RowCase{FiveKind, {1, 0, 0, 0, 0}, Failed, 0}, RowCase{FourKind, {6, 6, 6, 6}, Made, 64},
        RowCase{FourKind, {3, 3, 3, 0}, Failed, 0}, RowCase{FourKind, {0, 0, 0, 0}, LeftAsItWas, 0},
        RowCase{ThreeKind, {4, 4, 4}, Made, 42}, RowCase{ThreeKind, {4, 0, 0}, Failed, 0},
        RowCase{ThreeKind, {0, 0, 0}, LeftAsItWas, 0},
        // Run: three ascending by one
        RowCase{Run, {1, 2, 3}, Made, 36}, RowCase{Run, {4, 5, 6}, Made, 45},
        RowCase{Run, {3, 2, 1}, Failed, 0}, RowCase{Run, {0, 1, 2}, LeftAsItWas, 0},
        RowCase{Run, {0, 0, 0}, Failed, 0}));

// Figures a board whose rows hold the given values, everything else empty.
struct Figured : Table {
    explicit Figured(std::int32_t highScore) {
        board().highScore = highScore;
        board().strSlot = {2, 3, 4, 5, 6}; // 70
        board().runSlot = {1, 2, 3};       // 36
        board().endSlot = {6, 6, 6};       // the pile never counts
        board().rollDie = {6, 6, 6, 6, 6}; // nor do rolled dice
    }
};

TEST(Figure, RunsTheRowsThenShowsTheTotal) {
    Figured t(0);
    t.game.btnFigureClick();
    // Made rows show the check first; the four empty rows are left as they were and
    // show nothing at all. The new best is stored before its box shows: a game ended
    // while the box is open (a logout, a shutdown) keeps it.
    const std::vector<std::string> expected = {
        "check 0 shown",       "score 0 '70'", "check 5 shown",        "score 5 '36'",
        "total caption shown", "total '106'",  "write high score 106", "message new high score"};
    EXPECT_EQ(t.view.log, expected);
    EXPECT_EQ(t.board().highScore, 0) << "figuring never changes the best in memory";
}

TEST(Figure, ANewBestIsAnnouncedAndWrittenEveryTimeUntilTheNextRead) {
    Figured t(50);
    t.game.btnFigureClick();
    t.game.btnFigureClick();
    EXPECT_EQ(std::count(t.view.log.begin(), t.view.log.end(), "message new high score"), 2);
    EXPECT_EQ(std::count(t.view.log.begin(), t.view.log.end(), "write high score 106"), 2);
    EXPECT_EQ(t.board().highScore, 50);
    t.game.fileNewGameClick();
    EXPECT_EQ(t.board().highScore, 106);
}

// The box congratulates at the same moment whether or not the best could be saved,
// and is told which, with the reason the file gave.
TEST(Figure, ABestThatCouldNotBeSavedIsStillAnnouncedAndSaysSo) {
    Figured t(50);
    t.file.fails = SavedBest::DiskFull;
    t.game.btnFigureClick();
    const std::vector<std::string> ending(t.view.log.end() - 2, t.view.log.end());
    const std::vector<std::string> expected = {
        "write high score 106", "message new high score, not saved (" +
                                    std::to_string(static_cast<int>(SavedBest::DiskFull)) + ")"};
    EXPECT_EQ(ending, expected);
    EXPECT_FALSE(t.file.content.has_value());
    EXPECT_EQ(t.board().highScore, 50);
}

TEST(Figure, AnEqualOrLowerTotalIsNoNewBest) {
    for (std::int32_t best : {106, 200}) {
        Figured t(best);
        t.game.btnFigureClick();
        EXPECT_EQ(t.view.totalText, "106");
        EXPECT_EQ(std::count(t.view.log.begin(), t.view.log.end(), "message new high score"), 0);
        EXPECT_FALSE(t.file.content.has_value());
    }
}

TEST(Figure, ANegativeBestMakesZeroANewBest) {
    Table t;
    t.board().highScore = -5;
    t.game.btnFigureClick();
    EXPECT_EQ(t.view.totalText, "0");
    EXPECT_EQ(t.file.content, 0);
}

TEST(Figure, ARowFinishedAfterAFirstFiguringScoresAtTheNext) {
    Table t;
    t.board().highScore = 1000;
    t.board().threeSlot = {5, 5, 0};
    t.game.btnFigureClick();
    EXPECT_EQ(t.view.scoreText[4], "0");
    EXPECT_EQ(t.view.totalText, "0");
    t.board().threeSlot[2] = 5;
    t.game.btnFigureClick();
    EXPECT_EQ(t.view.scoreText[4], "45");
    EXPECT_TRUE(t.view.checkVisible[4]);
    EXPECT_EQ(t.view.totalText, "45");
}

} // namespace
} // namespace quintumble::test
