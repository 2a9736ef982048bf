// SPDX-License-Identifier: MIT
#pragma once

// What the game must do with the dice, worked out by the tests themselves and
// not by the game's code: the five dice a roll gives at a calendar second, and
// what figuring makes of a row. Every test level asks these (the Python clients
// through the quintumble_oracle command), so that the rules are written twice
// in all, once in the game and once here.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace quintumble::oracle {

// The five dice of a roll made at this second (seconds since 1970, UTC).
std::array<int, 5> rollAt(std::int64_t seconds);

// The rows in the board's order: Straight, Full House, 5, 4 and 3 of a Kind, Run.
constexpr int kRows = 6;
int slotCount(int row);

enum class Outcome {
    Failed,      // scores 0 and its label reads "0"
    Made,        // scores its dice and its bonus, and its check mark shows
    LeftAsItWas, // an empty slot passed the test: score, label and check mark are not touched
};
std::string outcomeName(Outcome outcome); // "failed", "made", "left"

struct RowResult {
    Outcome outcome = Outcome::Failed;
    int score = 0; // what the row's score holds afterwards, when it held 0 before
};

// One row of slot values, 0 for an empty slot; throws std::invalid_argument
// for a row number or a slot count the board does not have.
RowResult figureRow(int row, std::span<const int> slots);

} // namespace quintumble::oracle
