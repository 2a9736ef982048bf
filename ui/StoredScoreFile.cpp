// SPDX-License-Identifier: MIT
#include "StoredScoreFile.h"

#include "DeveloperLog.h"

namespace quintumble {

void StoredScoreFile::WriteHighScoreFile(std::int32_t total) {
    const WriteResult result = file_.WriteHighScoreFile(total);
    if (!result.written())
        qCDebug(logStore).noquote() << "The best" << total << "was not stored in"
                                    << QString::fromStdString(file_.path()) + ":"
                                    << QString::fromStdString(result.reason());
}

} // namespace quintumble
