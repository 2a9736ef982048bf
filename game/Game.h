// SPDX-License-Identifier: MIT
#pragma once

#include "game/BoardState.h"
#include "game/Dice.h"
#include "game/Ports.h"

namespace quintumble {

namespace test {
struct GameTestAccess;
}

// The rules of play. Every handler runs its steps in a fixed order and calls the
// view as it goes, so a face file that fails to load leaves the earlier steps done
// and the later ones undone: the exception simply passes through.
class Game {
  public:
    Game(BoardView& view, SoundRequests& sounds, ScoreFile& scoreFile, Clock& clock);

    const BoardState& board() const { return board_; }

    void FormCreate();
    void fileNewGameClick();
    void btnRollClick();
    void btnFigureClick();
    void optionsSoundsClick();

    // The click handlers of the 33 die places, each bound to its own place.
    void imgRollClick(int n);
    void imgRowClick(Group row, int slot);
    void imgEndClick(int n);
    void placeClick(Place place);

  private:
    // Tests set up positions by writing the board directly.
    friend struct test::GameTestAccess;

    void ClearBoardView();
    void ReseedFromClock();
    void DrawRollDie(int n, FaceStyle style);
    void PutHandInSlot(Place target);

    void drawDie(Place place, FaceStyle style);
    void take(Place source);
    void drop(Place target);
    void figureRow(int row);

    BoardState board_;
    DiceGenerator dice_;
    BoardView& view_;
    SoundRequests& sounds_;
    ScoreFile& scoreFile_;
    Clock& clock_;
};

} // namespace quintumble
