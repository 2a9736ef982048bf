// SPDX-License-Identifier: MIT
// Tells whether the game could open its sound device here, with the same SDL calls and the same
// environment: exit status 0 when it can, 1 with SDL's reason on standard output when it cannot.
// play.sh asks it before it starts the game.

#include "sound/Sounds.h"

#include <iostream>

int main() {
    try {
        quintumble::probeSoundDevice();
    } catch (const quintumble::SoundDeviceError& error) {
        std::cout << error.reason() << '\n';
        return 1;
    }
    return 0;
}
