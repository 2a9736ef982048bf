// SPDX-License-Identifier: MIT
#include "ui/DeveloperLog.h"

// Debug messages are off by default: the player's terminal stays as quiet as ever.
Q_LOGGING_CATEGORY(logStore, "quintumble.store", QtInfoMsg)
Q_LOGGING_CATEGORY(logSound, "quintumble.sound", QtInfoMsg)
Q_LOGGING_CATEGORY(logFaces, "quintumble.faces", QtInfoMsg)
