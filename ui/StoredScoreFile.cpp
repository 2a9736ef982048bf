// SPDX-License-Identifier: MIT
#include "StoredScoreFile.h"

#include "DeveloperLog.h"

#include <cerrno>

namespace quintumble {

namespace {

SavedBest savedBest(const WriteResult& result) {
    using Outcome = WriteResult::Outcome;
    switch (result.outcome) {
    case Outcome::Written:
    case Outcome::HigherBestKept:
        return SavedBest::Saved;
    case Outcome::LockBusy:
        return SavedBest::Busy;
    case Outcome::Link:
    case Outcome::NotRegularFile:
        return SavedBest::NotAFile;
    default:
        break;
    }
    switch (result.error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return SavedBest::NotPermitted;
    case ENOSPC:
    case EDQUOT:
        return SavedBest::DiskFull;
    default:
        return SavedBest::Failed;
    }
}

} // namespace

SavedBest StoredScoreFile::WriteHighScoreFile(std::int32_t total) {
    const WriteResult result = file_.WriteHighScoreFile(total);
    if (!result.written())
        qCDebug(logStore).noquote() << "The best" << total << "was not stored in"
                                    << QString::fromStdString(file_.path()) + ":"
                                    << QString::fromStdString(result.reason());
    return savedBest(result);
}

} // namespace quintumble
