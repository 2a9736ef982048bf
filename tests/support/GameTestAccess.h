// SPDX-License-Identifier: MIT
#pragma once

#include "game/Game.h"

namespace quintumble::test {

// The board of a game, writable: tests set up a position directly instead of
// playing their way to it. The game itself only ever reads it from outside.
struct GameTestAccess {
    static BoardState& board(Game& game) { return game.board_; }
};

} // namespace quintumble::test
