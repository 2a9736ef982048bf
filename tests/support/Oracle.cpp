// SPDX-License-Identifier: MIT
#include "Oracle.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace quintumble::oracle {
namespace {

// The multiplier 0x0000015A00004E35 as its two halves, multiplied half by half,
// so that a slip in the game's 64-bit product cannot be copied here.
constexpr std::uint64_t kHigh = 346, kLow = 20021;
constexpr std::uint64_t kLowMask = 0xFFFFFFFFULL;

// Gives state * multiplier + 1, modulo 2^64. The product of the two high halves would start at bit
// 64, so it is left out, and the cross products matter only in their low 32 bits. State 1 gives
// 346 in the high half and 20022 in the low.
std::uint64_t step(std::uint64_t state) {
    const std::uint64_t lo = state & kLowMask, hi = state >> 32;
    const std::uint64_t carried = (lo * kHigh + hi * kLow) & kLowMask;
    return lo * kLow + (carried << 32) + 1;
}

// One comparison of a shape test: slot `right` must hold slot `left` plus `plus`.
struct Comparison {
    int left, right, plus;
};

// A shape can hold for empty slots too, so guard names the slots to check besides. Where the shape
// makes slots equal, one of each group is enough: the second row guards 1 and 4 for its three and
// its two.
struct Row {
    int slots;
    std::vector<Comparison> shape;
    std::vector<int> guard; // slots that must not be empty
    int bonus;
};

const std::array<Row, kRows> kTable = {{
    {5, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}}, {1, 2, 3, 4, 5}, 50},
    {5, {{1, 2, 0}, {2, 3, 0}, {4, 5, 0}}, {1, 4}, 50},
    {5, {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}}, {1}, 50},
    {4, {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}}, {1}, 40},
    {3, {{1, 2, 0}, {2, 3, 0}}, {1}, 30},
    {3, {{1, 2, 1}, {2, 3, 1}}, {1, 2, 3}, 30},
}};

const Row& rowAt(int row) {
    if (row < 0 || row >= kRows)
        throw std::invalid_argument("no row " + std::to_string(row));
    return kTable[static_cast<std::size_t>(row)];
}

} // namespace

// Seconds that differ by 2^32 give the same dice. From second 0 the states begin 0, 1, so the
// first die is 1; the next high half is 346, and 346 % 6 + 1 makes the second die 5.
std::array<int, 5> rollAt(std::int64_t seconds) {
    std::uint64_t state = static_cast<std::uint64_t>(seconds) & kLowMask;
    std::array<int, 5> dice{};
    for (int& die : dice) {
        state = step(state);
        die = static_cast<int>(((state >> 32) & 0x7FFFFFFFULL) % 6) + 1;
    }
    return dice;
}

int slotCount(int row) {
    return rowAt(row).slots;
}

std::string outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Failed:
        return "failed";
    case Outcome::Made:
        return "made";
    case Outcome::LeftAsItWas:
        return "left";
    }
    return "?";
}

// The shape is tested before the guard, and that order decides the outcome. In row 5, slots 0, 0,
// 1 fail, while 0, 1, 2 fit the shape and are left as they were. Slots 2, 3, 4 are made, for 30 +
// 9 = 39.
RowResult figureRow(int row, std::span<const int> slots) {
    const Row& rule = rowAt(row);
    if (static_cast<int>(slots.size()) != rule.slots)
        throw std::invalid_argument("row " + std::to_string(row) + " has " +
                                    std::to_string(rule.slots) + " slots, not " +
                                    std::to_string(slots.size()));
    auto at = [&](int slot) { return slots[static_cast<std::size_t>(slot - 1)]; };
    for (const Comparison& c : rule.shape)
        if (at(c.right) != at(c.left) + c.plus)
            return {Outcome::Failed, 0};
    for (int slot : rule.guard)
        if (at(slot) <= 0)
            return {Outcome::LeftAsItWas, 0};
    return {Outcome::Made, std::accumulate(slots.begin(), slots.end(), rule.bonus)};
}

} // namespace quintumble::oracle
