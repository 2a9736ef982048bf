// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

// What the game tells a developer and never the player in full: why a best was
// not stored, why a sound or a face could not be used. Each category is silent
// unless turned on, for instance with
//   QT_LOGGING_RULES="quintumble.*.debug=true" ./quintumble
Q_DECLARE_LOGGING_CATEGORY(logStore)
Q_DECLARE_LOGGING_CATEGORY(logSound)
Q_DECLARE_LOGGING_CATEGORY(logFaces)
