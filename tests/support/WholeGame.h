// SPDX-License-Identifier: MIT
#pragma once

#include "game/BoardState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quintumble::test {

// One whole game on a fixed clock, for the window tests that play one: the second
// each of the five rolls is made at, and where each of its five dice goes, the
// rolled dice taken in order. The last roll, at second 21, is 1 6 1 2 3: its last
// three dice make the Run.
inline constexpr std::array<std::int64_t, 5> kWholeGameSeconds = {0, 1, 2, 3, 21};
inline constexpr std::array<std::array<Place, 5>, 5> kWholeGamePlan = {{
    {{{Group::Straight, 1},
      {Group::Straight, 2},
      {Group::Straight, 3},
      {Group::Straight, 4},
      {Group::End, 1}}},
    {{{Group::FullHouse, 1},
      {Group::FullHouse, 2},
      {Group::FullHouse, 3},
      {Group::FullHouse, 4},
      {Group::FullHouse, 5}}},
    {{{Group::FiveKind, 1},
      {Group::FiveKind, 2},
      {Group::FiveKind, 3},
      {Group::FiveKind, 4},
      {Group::FiveKind, 5}}},
    {{{Group::FourKind, 1},
      {Group::FourKind, 2},
      {Group::FourKind, 3},
      {Group::FourKind, 4},
      {Group::ThreeKind, 1}}},
    {{{Group::ThreeKind, 2},
      {Group::ThreeKind, 3},
      {Group::Run, 1},
      {Group::Run, 2},
      {Group::Run, 3}}},
}};

// The 25 row slots, rows in scoring order and each row from its first slot: the
// order in which the window tests fill the rows when the plan does not matter.
inline std::vector<Place> rowSlots() {
    std::vector<Place> found;
    for (Place p : allPlaces())
        if (isRow(p.group))
            found.push_back(p);
    return found;
}

} // namespace quintumble::test
