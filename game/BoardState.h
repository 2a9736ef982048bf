// SPDX-License-Identifier: MIT
#pragma once

#include "assets/AssetNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quintumble {

// Every die place belongs to one group: the five rolled dice, the six scoring
// rows in scoring order, or the "Use At End" pile.
enum class Group : std::uint8_t {
    Roll,
    Straight,
    FullHouse,
    FiveKind,
    FourKind,
    ThreeKind,
    Run,
    End
};

inline constexpr int kRowCount = 6;
inline constexpr std::array<Group, kRowCount> kRows = {Group::Straight,  Group::FullHouse,
                                                       Group::FiveKind,  Group::FourKind,
                                                       Group::ThreeKind, Group::Run};

constexpr int slotCount(Group group) {
    switch (group) {
    case Group::Roll:
    case Group::Straight:
    case Group::FullHouse:
    case Group::FiveKind:
        return 5;
    case Group::FourKind:
        return 4;
    case Group::ThreeKind:
    case Group::Run:
    case Group::End:
        return 3;
    }
    return 0;
}

constexpr bool isRow(Group group) {
    return group != Group::Roll && group != Group::End;
}

// Row number 0..5 of a scoring row, in scoring order.
constexpr int rowNumber(Group row) {
    return static_cast<int>(row) - 1;
}

// One of the 33 die places: a group and a slot number counted from 1.
struct Place {
    Group group;
    int index;
    friend constexpr bool operator==(Place, Place) = default;
};

inline constexpr int kPlaceCount = 33;

// Every die place in one order: the rolled dice, the rows in scoring order, then the pile.
constexpr std::array<Place, kPlaceCount> allPlaces() {
    std::array<Place, kPlaceCount> places{};
    std::size_t n = 0;
    for (Group group : {Group::Roll, Group::Straight, Group::FullHouse, Group::FiveKind,
                        Group::FourKind, Group::ThreeKind, Group::Run, Group::End})
        for (int k = 1; k <= slotCount(group); ++k)
            places[n++] = Place{group, k};
    return places;
}

// The whole game state. Die values: 0 is an empty place, 1 to 6 a die.
struct BoardState {
    std::array<std::int32_t, 5> rollDie{};
    std::array<std::int32_t, 5> strSlot{};
    std::array<std::int32_t, 5> fullSlot{};
    std::array<std::int32_t, 5> fiveSlot{};
    std::array<std::int32_t, 4> fourSlot{};
    std::array<std::int32_t, 3> threeSlot{};
    std::array<std::int32_t, 3> runSlot{};
    std::array<std::int32_t, 3> endSlot{};
    std::int32_t rollCount = 0;
    std::int32_t endPhase = 0;
    std::int32_t handValue = 0;
    // The place the die in hand was taken from: its cell, and through handImage() its
    // picture. A take always sets both to the same place, so one field holds them.
    std::optional<Place> handCell;
    std::int32_t strScore = 0;
    std::int32_t fullScore = 0;
    std::int32_t fiveScore = 0;
    std::int32_t fourScore = 0;
    std::int32_t threeScore = 0;
    std::int32_t runScore = 0;
    std::int32_t highScore = 0;
    std::int32_t soundsOn = 1;

    friend bool operator==(const BoardState&, const BoardState&) = default;

    // The picture control of the place that handCell names.
    std::optional<Place> handImage() const { return handCell; }

    // The die-value cell of a place; throws std::out_of_range for a slot that does not exist.
    std::int32_t& cell(Place place);
    std::int32_t cell(Place place) const;

    // The cells of a whole group, slot 1 first.
    std::span<std::int32_t> cells(Group group);
    std::span<const std::int32_t> cells(Group group) const;

    // The score field of row 0..5.
    std::int32_t& score(int row);
    std::int32_t score(int row) const;
};

// The name of the picture control that shows a place, such as "imgFull4".
std::string controlName(Place place);

// How a die is drawn: as it lies, or picked up into the hand.
enum class FaceStyle { Plain, Selected };

// Names of the face files read from the working directory; value is 1 to 6.
inline const std::string kEmptyFace = assets::kEmptyFace;
std::string plainFace(std::int32_t value);
std::string selectedFace(std::int32_t value);

} // namespace quintumble
