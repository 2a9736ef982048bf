// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace quintumble {

// A handful of dice thrown onto a table: a dense rattle that thins out as the
// dice bounce, roll and settle. About 0.8 seconds at kSampleRate, unscaled.
std::vector<double> synthesiseRoll();

// One die set down on the table: a sharp knock and two small bounces.
// About 0.3 seconds at kSampleRate, unscaled.
std::vector<double> synthesiseDrop();

} // namespace quintumble
