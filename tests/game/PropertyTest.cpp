// SPDX-License-Identifier: MIT
// Random play: many seeded games of random clicks, checking after every event
// the rules that must hold between the fields whatever the player does.
#include "Doubles.h"

#include <gtest/gtest.h>

#include <random>

namespace quintumble::test {
namespace {

// Each non-empty cell counts as one die; with rowsOnly the rolled places and the pile are skipped.
// A die in the hand still lies in the cell it was taken from, so it is counted once.
int diceOnBoard(const BoardState& b, bool rowsOnly = false) {
    int dice = 0;
    for (Place p : allPlaces())
        if (!rowsOnly || isRow(p.group))
            dice += b.cell(p) != 0;
    return dice;
}

// Compares the live board with a copy taken at the previous check, which is how a row slot that
// lost or changed its die is noticed. Only a reference to the board is kept, so the board must
// outlive this object.
class Invariants {
  public:
    explicit Invariants(const BoardState& b) : board_(b) {}

    // Must follow every New Game, or the row slots it emptied would look like dice that vanished.
    void newGame() { rows_ = board_; }

    void check(std::uint32_t seed, int event) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " event " << event);
        for (Place p : allPlaces()) {
            const auto v = board_.cell(p);
            ASSERT_TRUE(v >= 0 && v <= 6) << controlName(p);
            // A row slot, once filled, keeps its die for the rest of the game.
            if (isRow(p.group) && rows_.cell(p) != 0) {
                ASSERT_EQ(v, rows_.cell(p)) << controlName(p);
            }
        }
        rows_ = board_;
        ASSERT_LE(diceOnBoard(board_), 25);
        ASSERT_EQ(board_.endPhase == 1, board_.rollCount == 5);
        // A drop leaves handCell at the old source, so the cell is compared only while handValue
        // says that a die is held.
        if (board_.handValue != 0) {
            ASSERT_TRUE(board_.handCell);
            ASSERT_FALSE(isRow(board_.handCell->group));
            ASSERT_EQ(board_.cell(*board_.handCell), board_.handValue);
        }
    }

  private:
    const BoardState& board_;
    BoardState rows_;
};

TEST(RandomPlay, KeepsEveryRuleOverManyGames) {
    const auto places = allPlaces();
    int events = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        std::mt19937 random(seed);
        Table t;
        Invariants invariants(t.board());
        t.game.fileNewGameClick();
        invariants.newGame();
        for (int event = 0; event < 300; ++event, ++events) {
            // Out of 100: 2 for New Game, 10 for a roll, 2 for figuring, 1 for the sound switch
            // and the other 85 for a click on a random place.
            const int pick = static_cast<int>(random() % 100);
            t.clock.now = random();
            if (pick < 2) {
                t.game.fileNewGameClick();
                invariants.newGame();
            } else if (pick < 12) {
                t.game.btnRollClick();
            } else if (pick < 14) {
                t.game.btnFigureClick();
            } else if (pick < 15) {
                t.game.optionsSoundsClick();
            } else {
                t.game.placeClick(places[random() % places.size()]);
            }
            invariants.check(seed, event);
            // A fatal assertion only leaves check(), so the loop has to stop itself.
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    EXPECT_GE(events, 100000);
}

// Plays whole games to the end with random choices among the moves that place
// a die, so that every game ends with all 25 dice placed.
TEST(RandomPlay, AGameWithEveryDiePlacedFillsEveryRowAndEmptiesThePile) {
    const auto places = allPlaces();
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        Table t;
        t.game.fileNewGameClick();
        // Many random clicks are refused, hence the generous bound; a game that gets stuck falls
        // out of the loop and fails the counts below.
        for (int guard = 0; guard < 10000; ++guard) {
            const BoardState& b = t.board();
            // Dice in neither the rows nor the pile lie on the rolled places: 12 on the board with
            // 8 in rows and 2 on the pile leave 2.
            const bool rolledLeft = diceOnBoard(b) - diceOnBoard(b, true) - (b.endSlot[0] != 0) -
                                        (b.endSlot[1] != 0) - (b.endSlot[2] != 0) >
                                    0;
            const bool pileLeft = b.endSlot != std::array{0, 0, 0};
            if (!rolledLeft && b.rollCount < 5) {
                t.clock.now = random();
                t.game.btnRollClick();
                continue;
            }
            if (!rolledLeft && (!pileLeft || b.endPhase == 0))
                break;
            t.game.placeClick(places[random() % places.size()]);
        }
        const BoardState& b = t.board();
        EXPECT_EQ(b.rollCount, 5);
        EXPECT_EQ(diceOnBoard(b, true), 25);
        EXPECT_EQ(b.endSlot, (std::array{0, 0, 0}));
        EXPECT_EQ(b.rollDie, (std::array{0, 0, 0, 0, 0}));
    }
}

} // namespace
} // namespace quintumble::test
