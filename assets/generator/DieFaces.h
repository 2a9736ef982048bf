// SPDX-License-Identifier: MIT
#pragma once

#include "Bitmap.h"
#include "BoardState.h"

namespace quintumble {

inline constexpr int kFaceSize = 49;

// A die showing `pips` (1 to 6) on the navy board. The selected style is the
// die in the player's hand: a glowing amber die, told apart at a glance.
Image drawDieFace(int pips, FaceStyle style);

// An empty place: a recessed slate well with a thin light outline.
Image drawEmptyPlace();

} // namespace quintumble
