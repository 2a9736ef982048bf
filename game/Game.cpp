// SPDX-License-Identifier: MIT
#include "game/Game.h"

#include <algorithm>
#include <ctime>
#include <span>
#include <string>

namespace quintumble {
namespace {

using Slots = std::span<const std::int32_t>;

bool ascending(Slots s) {
    return std::adjacent_find(s.begin(), s.end(), [](auto a, auto b) { return b != a + 1; }) ==
           s.end();
}

bool allEqual(Slots s) {
    return std::adjacent_find(s.begin(), s.end(), std::not_equal_to{}) == s.end();
}

// Three equal dice in slots 1 to 3 and two in slots 4 and 5; five equal dice count too.
bool fullHouse(Slots s) {
    return allEqual(s.first(3)) && s[3] == s[4];
}

// One scoring row. The guard lists the slots (as bits 1 << slot) that must hold a die.
struct RowRule {
    Group group;
    bool (*shape)(Slots);
    unsigned guard;
    std::int32_t bonus;
};

constexpr unsigned slots(std::initializer_list<int> numbers) {
    unsigned mask = 0;
    for (int n : numbers)
        mask |= 1U << n;
    return mask;
}

const std::array<RowRule, kRowCount> kRowRules = {{
    {Group::Straight, ascending, slots({1, 2, 3, 4, 5}), 50},
    {Group::FullHouse, fullHouse, slots({1, 4}), 50},
    {Group::FiveKind, allEqual, slots({1}), 50},
    {Group::FourKind, allEqual, slots({1}), 40},
    {Group::ThreeKind, allEqual, slots({1}), 30},
    {Group::Run, ascending, slots({1, 2, 3}), 30},
}};

bool isDie(std::int32_t value) {
    return value >= 1 && value <= 6;
}

} // namespace

std::int64_t SystemClock::secondsSinceEpoch() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

Game::Game(BoardView& view, SoundRequests& sounds, ScoreFile& scoreFile, Clock& clock)
    : view_(view), sounds_(sounds), scoreFile_(scoreFile), clock_(clock) {}

void Game::FormCreate() {
    scoreFile_.ReadHighScoreFile(board_.highScore);
}

void Game::fileNewGameClick() {
    for (Group row : kRows)
        for (int k = 1; k <= slotCount(row); ++k)
            board_.cell(Place{row, k}) = 0;
    board_.endSlot.fill(0);

    // For each rolled place the face changes first and the value second.
    for (int n = 1; n <= 5; ++n) {
        view_.showFace(Place{Group::Roll, n}, kEmptyFace);
        board_.cell(Place{Group::Roll, n}) = 0;
    }

    ClearBoardView();

    view_.setRollEnabled(true);
    view_.setFigureEnabled(false);
    view_.setFigurePromptVisible(false);

    board_.rollCount = 0;
    board_.endPhase = 0;
    for (int row = 0; row < kRowCount; ++row)
        board_.score(row) = 0;
    // handCell (and handImage) are never read while the hand is empty.
    board_.handValue = 0;

    scoreFile_.ReadHighScoreFile(board_.highScore);
}

void Game::ClearBoardView() {
    for (Group row : kRows)
        for (int k = 1; k <= slotCount(row); ++k)
            view_.showFace(Place{row, k}, kEmptyFace);
    for (int n = 1; n <= 3; ++n)
        view_.showFace(Place{Group::End, n}, kEmptyFace);
    for (int row = 0; row < kRowCount; ++row)
        view_.setCheckVisible(row, false);
    view_.setTotalCaptionVisible(false);
    for (int row = 0; row < kRowCount; ++row)
        view_.setScoreText(row, "");
    view_.setTotalText("");
    view_.setPileHeading(PileHeading::UseAtEnd);
}

void Game::ReseedFromClock() {
    // Whole seconds taken as a 32-bit value: the low 32 bits of the time.
    dice_.seed(static_cast<std::uint32_t>(clock_.secondsSinceEpoch()));
}

void Game::btnRollClick() {
    if (std::any_of(board_.rollDie.begin(), board_.rollDie.end(), [](auto v) { return v != 0; }))
        return;
    if (board_.soundsOn == 1)
        sounds_.PlayRollSound();
    ReseedFromClock();
    for (int n = 1; n <= 5; ++n) {
        board_.cell(Place{Group::Roll, n}) = dice_.RandomBelow(6) + 1;
        DrawRollDie(n, FaceStyle::Plain);
    }
    ++board_.rollCount;
    if (board_.rollCount == 5) {
        view_.setRollEnabled(false);
        view_.setFigureEnabled(true);
        view_.setFigurePromptVisible(true);
        board_.endPhase = 1;
        view_.setPileHeading(PileHeading::TimeToUse);
    }
}

// An empty place keeps whatever face it shows.
void Game::drawDie(Place place, FaceStyle style) {
    const std::int32_t value = board_.cell(place);
    if (!isDie(value))
        return;
    view_.showFace(place, style == FaceStyle::Plain ? plainFace(value) : selectedFace(value));
}

void Game::DrawRollDie(int n, FaceStyle style) {
    drawDie(Place{Group::Roll, n}, style);
}

void Game::take(Place source) {
    if (board_.cell(source) == 0)
        return;
    for (int m = 1; m <= slotCount(source.group); ++m)
        if (m != source.index)
            drawDie(Place{source.group, m}, FaceStyle::Plain);
    // A die of the other group that was held until now goes back to its plain
    // face, so the board never shows two selected dice while only one is held.
    const std::optional<Place> held = board_.handImage();
    if (board_.handValue != 0 && held && held->group != source.group)
        drawDie(*held, FaceStyle::Plain);
    board_.handValue = board_.cell(source);
    board_.handCell = source; // and with it handImage
    drawDie(source, FaceStyle::Selected);
}

void Game::PutHandInSlot(Place target) {
    board_.cell(target) = board_.handValue;
    view_.showFace(target, plainFace(board_.handValue));
    board_.handValue = 0;
}

void Game::drop(Place target) {
    if (board_.handValue == 0 || board_.cell(target) != 0)
        return;
    if (board_.soundsOn == 1)
        sounds_.PlayDropSound();
    PutHandInSlot(target);
    view_.showFace(*board_.handImage(), kEmptyFace);
    board_.cell(*board_.handCell) = 0;
}

void Game::imgRollClick(int n) {
    take(Place{Group::Roll, n});
}

void Game::imgRowClick(Group row, int slot) {
    drop(Place{row, slot});
}

void Game::imgEndClick(int n) {
    const Place place{Group::End, n};
    if (board_.endPhase == 0)
        drop(place);
    else
        take(place);
}

void Game::placeClick(Place place) {
    switch (place.group) {
    case Group::Roll:
        imgRollClick(place.index);
        break;
    case Group::End:
        imgEndClick(place.index);
        break;
    default:
        imgRowClick(place.group, place.index);
        break;
    }
}

void Game::figureRow(int row) {
    const RowRule& rule = kRowRules[static_cast<std::size_t>(row)];
    const Slots s = board_.cells(rule.group);
    if (!rule.shape(s)) {
        board_.score(row) = 0;
        view_.setScoreText(row, "0");
        return;
    }
    for (int k = 1; k <= slotCount(rule.group); ++k)
        if ((rule.guard & (1U << k)) != 0 && s[static_cast<std::size_t>(k - 1)] <= 0)
            return; // an empty row that passes its shape test is left as it was
    view_.setCheckVisible(row, true);
    std::int32_t sum = rule.bonus;
    for (auto v : s)
        sum += v;
    board_.score(row) = sum;
    view_.setScoreText(row, std::to_string(sum));
}

void Game::btnFigureClick() {
    for (int row = 0; row < kRowCount; ++row)
        figureRow(row);
    view_.setTotalCaptionVisible(true);
    std::int32_t total = 0;
    for (int row = 0; row < kRowCount; ++row)
        total += board_.score(row);
    view_.setTotalText(std::to_string(total));
    if (total > board_.highScore) {
        // Stored before the box shows: a session that ends while the box is open
        // (a logout, a shutdown) ends the game with it, and the best is kept.
        const SavedBest saved = scoreFile_.WriteHighScoreFile(total);
        view_.showNewHighScore(saved);
    }
}

void Game::optionsSoundsClick() {
    if (view_.soundsChecked()) {
        view_.setSoundsChecked(false);
        board_.soundsOn = 0;
    } else {
        view_.setSoundsChecked(true);
        board_.soundsOn = 1;
    }
}

} // namespace quintumble
