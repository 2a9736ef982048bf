// SPDX-License-Identifier: MIT
#include "game/BoardState.h"

#include <span>
#include <stdexcept>

namespace quintumble {
namespace {

// Maps group, slot and row numbers to the board's separate arrays and score fields, for both const
// and mutable boards: Cell takes on the constness of Board. Spans give arrays of different lengths
// one return type and view the board's own storage, so writes reach the board and a span must not
// outlive it.
template <typename Board> auto cellsOf(Board& board, Group group) {
    using Cell = std::conditional_t<std::is_const_v<Board>, const std::int32_t, std::int32_t>;
    switch (group) {
    case Group::Roll:
        return std::span<Cell>(board.rollDie);
    case Group::Straight:
        return std::span<Cell>(board.strSlot);
    case Group::FullHouse:
        return std::span<Cell>(board.fullSlot);
    case Group::FiveKind:
        return std::span<Cell>(board.fiveSlot);
    case Group::FourKind:
        return std::span<Cell>(board.fourSlot);
    case Group::ThreeKind:
        return std::span<Cell>(board.threeSlot);
    case Group::Run:
        return std::span<Cell>(board.runSlot);
    case Group::End:
        return std::span<Cell>(board.endSlot);
    }
    throw std::out_of_range("no such group");
}

template <typename Board> auto& cellOf(Board& board, Place place) {
    auto group = cellsOf(board, place.group);
    // The test for less than 1 is what stops slot 0, which would pass the size test and then index
    // before the array. FourKind slot 4 gives group[3]; slot 5 throws.
    if (place.index < 1 || static_cast<std::size_t>(place.index) > group.size())
        throw std::out_of_range("no such slot");
    return group[static_cast<std::size_t>(place.index - 1)];
}

// Rows follow kRows, so rowNumber() of a scoring group selects its score; for Roll and End it
// gives -1 and 6, which both throw.
template <typename Board> auto& scoreOf(Board& board, int row) {
    switch (row) {
    case 0:
        return board.strScore;
    case 1:
        return board.fullScore;
    case 2:
        return board.fiveScore;
    case 3:
        return board.fourScore;
    case 4:
        return board.threeScore;
    case 5:
        return board.runScore;
    }
    throw std::out_of_range("no such row");
}

} // namespace

std::int32_t& BoardState::cell(Place place) {
    return cellOf(*this, place);
}
std::int32_t BoardState::cell(Place place) const {
    return cellOf(*this, place);
}
std::span<std::int32_t> BoardState::cells(Group group) {
    return cellsOf(*this, group);
}
std::span<const std::int32_t> BoardState::cells(Group group) const {
    return cellsOf(*this, group);
}
std::int32_t& BoardState::score(int row) {
    return scoreOf(*this, row);
}
std::int32_t BoardState::score(int row) const {
    return scoreOf(*this, row);
}

std::string controlName(Place place) {
    // The order must match the values of Group: End is 7, so its slot 3 gives "imgEnd3".
    static constexpr std::array<const char*, 8> kPrefix = {
        "imgRoll", "imgStr", "imgFull", "imgFive", "imgFour", "imgThree", "imgRun", "imgEnd"};
    return kPrefix.at(static_cast<std::size_t>(place.group)) + std::to_string(place.index);
}

std::string plainFace(std::int32_t value) {
    // Face 1 is element 0. An empty place's 0 would wrap to a huge index and make at() throw, so
    // callers must rule it out first.
    return assets::kPlainFaces.at(static_cast<std::size_t>(value - 1));
}
std::string selectedFace(std::int32_t value) {
    return assets::kSelectedFaces.at(static_cast<std::size_t>(value - 1));
}

} // namespace quintumble
