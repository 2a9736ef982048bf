// SPDX-License-Identifier: MIT
// The game's rules against the tests' own oracles of the dice and of figuring,
// which the window, end-to-end and desktop tests also judge by: the oracles
// against worked examples, then the game against the oracles on every row that
// the slots can hold and over many seconds of the clock.
#include "Oracle.h"
#include "Doubles.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace quintumble::test {
namespace {

TEST(Oracle, RollsTheWorkedExamples) {
    EXPECT_EQ(oracle::rollAt(0), (std::array{1, 5, 3, 3, 1}));
    EXPECT_EQ(oracle::rollAt(1), (std::array{5, 3, 3, 1, 5}));
    // Only the clock's low 32 bits seed the generator.
    EXPECT_EQ(oracle::rollAt((std::int64_t{1} << 32) + 1), oracle::rollAt(1));
}

// The worked examples of rows are checked against the oracle in FigureTest's table.
TEST(Oracle, FiguresTheBestGameAndRefusesRowsTheBoardLacks) {
    // The best a game can score.
    const std::array<std::vector<int>, oracle::kRows> best = {
        {{2, 3, 4, 5, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6}, {4, 5, 6}}};
    int total = 0;
    for (int row = 0; row < oracle::kRows; ++row)
        total += oracle::figureRow(row, best[std::size_t(row)]).score;
    EXPECT_EQ(total, 387);
    EXPECT_THROW(oracle::figureRow(5, std::vector<int>{1, 2}), std::invalid_argument);
}

// Every row the slots can hold, each slot empty or a die: 53,000 figurings.
TEST(Oracle, AgreesWithTheGameOnEveryRow) {
    int compared = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const Group group = kRows[std::size_t(row)];
        const int slots = slotCount(group);
        ASSERT_EQ(slots, oracle::slotCount(row));
        std::vector<int> values(std::size_t(slots), 0);
        int combinations = 1;
        for (int k = 0; k < slots; ++k)
            combinations *= 7;
        for (int code = 0; code < combinations; ++code) {
            for (int k = 0, rest = code; k < slots; ++k, rest /= 7)
                values[std::size_t(k)] = rest % 7;
            Table t;
            for (int k = 0; k < slots; ++k)
                t.cell(group, k + 1) = values[std::size_t(k)];
            t.board().score(row) = -1; // no figuring writes it: a row left alone keeps it
            t.view.scoreText[row] = "before";
            t.game.btnFigureClick();

            const oracle::RowResult expected = oracle::figureRow(row, values);
            using enum oracle::Outcome;
            const int score = expected.outcome == LeftAsItWas ? -1 : expected.score;
            const std::string text =
                expected.outcome == LeftAsItWas ? "before" : std::to_string(score);
            std::string shown;
            for (int v : values)
                shown += std::to_string(v) + " ";
            ASSERT_EQ(t.board().score(row), score) << controlName(Place{group, 1}) << ": " << shown;
            ASSERT_EQ(t.view.scoreText[row], text) << controlName(Place{group, 1}) << ": " << shown;
            ASSERT_EQ(t.view.checkVisible[row], expected.outcome == Made)
                << controlName(Place{group, 1}) << ": " << shown;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 3 * 16807 + 2401 + 2 * 343);
}

TEST(Oracle, AgreesWithTheGamesRollsOverTheClock) {
    std::vector<std::int64_t> seconds = {0,
                                         1,
                                         23,
                                         1704067200, // 2024-01-01
                                         std::numeric_limits<std::int32_t>::max(),
                                         std::int64_t{1} << 31,
                                         (std::int64_t{1} << 32) - 1,
                                         std::int64_t{1} << 32,
                                         -1};
    std::mt19937_64 random(2024);
    for (int i = 0; i < 5000; ++i)
        seconds.push_back(static_cast<std::int64_t>(random() >> 20));
    for (std::int64_t second : seconds) {
        Table t;
        t.game.fileNewGameClick();
        t.clock.now = second;
        t.game.btnRollClick();
        const auto expected = oracle::rollAt(second);
        ASSERT_EQ(t.board().rollDie,
                  (std::array<std::int32_t, 5>{expected[0], expected[1], expected[2], expected[3],
                                               expected[4]}))
            << "second " << second;
    }
}

} // namespace
} // namespace quintumble::test
