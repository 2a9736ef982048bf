// SPDX-License-Identifier: MIT
#pragma once

#include "Bitmap.h"

namespace quintumble {

inline constexpr int kFaceSize = 49;

// How a die is drawn: as it lies, or picked up into the hand.
enum class DieLook { AsItLies, InHand };

// A die showing `pips` (1 to 6) on the navy board. The die in the player's
// hand glows amber, told apart at a glance.
Image drawDieFace(int pips, DieLook look);

// An empty place: a recessed slate well with a thin light outline.
Image drawEmptyPlace();

} // namespace quintumble
