// SPDX-License-Identifier: MIT
#include "ui/StoredScoreFile.h"

#include "ui/DeveloperLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <cerrno>
#include <future>

namespace quintumble {

namespace {

// Drops the player's clicks and keys for as long as it lives, so that no other
// handler of the rules runs while one waits; painting, the desktop's requests
// (closing the window among them) and screen readers go on as ever.
class InputDropped final : public QObject {
  public:
    InputDropped() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDropped() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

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

// A write may wait a few seconds for another window of the player to finish
// saving its own best. It waits on a thread of its own: the window goes on
// painting and answering the desktop, and only the player's input is dropped
// until the write is done, as under the box that follows it.
SavedBest StoredScoreFile::WriteHighScoreFile(std::int32_t total) {
    QEventLoop waiting;
    std::future<WriteResult> writing = std::async(std::launch::async, [&] {
        const WriteResult result = file_.WriteHighScoreFile(total);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
        return result;
    });
    {
        const InputDropped dropped;
        waiting.exec();
    }
    // The loop also ends early when the application quits; the write still ends first.
    const WriteResult result = writing.get();
    if (!result.written())
        qCDebug(logStore).noquote() << "The best" << total << "was not stored in"
                                    << QString::fromStdString(file_.path()) + ":"
                                    << QString::fromStdString(result.reason());
    return savedBest(result);
}

} // namespace quintumble
