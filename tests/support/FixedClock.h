// SPDX-License-Identifier: MIT
#pragma once

#include "game/Ports.h"

#include <cstdint>

namespace quintumble::test {

// A clock that reads whatever the test sets. Every roll seeds the dice from the
// clock's second, so a fixed second fixes the dice.
class FixedClock final : public Clock {
  public:
    std::int64_t now = 0;
    std::int64_t secondsSinceEpoch() override { return now; }
};

} // namespace quintumble::test
