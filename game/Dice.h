// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace quintumble {

// The game's own 64-bit linear congruential generator. Its output must match
// bit for bit: the dice a player sees for a given second depend on it.
class DiceGenerator {
  public:
    static constexpr std::uint64_t kMultiplier = 0x0000015A00004E35ULL;

    void seed(std::uint32_t seed) { state_ = seed; }

    // One draw: a value from 0 to 2147483647.
    std::int32_t draw() {
        state_ = state_ * kMultiplier + 1;
        return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFU);
    }

    // 0 without a draw for n == 0, else one draw modulo n.
    std::int32_t RandomBelow(std::int32_t n) {
        if (n == 0)
            return 0;
        return draw() % n;
    }

  private:
    std::uint64_t state_ = 0;
};

} // namespace quintumble
