// SPDX-License-Identifier: MIT
#pragma once

#include "sound/Sounds.h"

namespace quintumble::test {

struct SoundsTestAccess {
    // Silences every sound that is playing, as though each had reached its end, so
    // that the next request plays from the start: it stands in for the time between
    // two clicks that a test or a benchmark does not wait for.
    static void haltAllSounds() noexcept { Sounds::haltAllSounds(); }
};

} // namespace quintumble::test
