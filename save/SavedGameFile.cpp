// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SavedGameFile.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <utility>

#include "save/FileDescriptor.h"
#include "save/PlayerFile.h"
#include "save/SaveFile.h"
#include "save/SavedGameJson.h"

namespace torvella {
namespace {

// Builds the lock object without taking it; HeldBy is what tries it, and the file's bytes are
// decoded into a name as Qt decodes file names.
std::unique_ptr<QLockFile> LockFor(const QByteArray& path) {
    auto lock = std::make_unique<QLockFile>(QFile::decodeName(path));
    // Only a game that is no longer running gives up its claim, however long it has played.
    lock->setStaleLockTime(0);
    return lock;
}

// Why the lock is refused, when a running game holds it.
std::optional<QString> HeldBy(QLockFile& lock) {
    // A zero timeout makes tryLock answer at once. When it succeeds this object now holds the
    // lock, and the caller decides whether to keep it. Any failure other than a lock held
    // elsewhere (a folder that cannot be written, for one) refuses nothing and leaves the lock
    // untaken.
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError) {
        return std::nullopt;
    }
    qint64 process = 0;
    QString host;
    QString application;
    // The lock file could be read for its holder only in part or not at all, so the message names
    // no process.
    if (!lock.getLockInfo(&process, &host, &application)) {
        return SavedGameFile::tr("another TORVELLA II is playing with it");
    }
    return SavedGameFile::tr("another TORVELLA II is playing with it (process %1 on %2)")
        .arg(process)
        .arg(host);
}

// Why a file the player cannot open is refused, with its owner.
QString SavedGameClosedTo(const PlayerFile::Look& look) {
    // When no user name is known for the owner's number, the message gives the number itself.
    const QString owner = PlayerFile::OwnerName(look.owner);
    const QString error = PlayerFile::SystemError(look.error);
    if (owner.isEmpty()) {
        return SavedGameFile::tr("it belongs to the user number %1 and cannot be opened (%2)")
            .arg(QString::number(look.owner), error);
    }
    return SavedGameFile::tr("it belongs to the user %1 and cannot be opened (%2)")
        .arg(owner, error);
}

}  // namespace

// target_ is built from path_ after path_ has taken the bytes, which holds because path_ is
// declared first. Until Open follows the links, target_ is the path as given.
SavedGameFile::SavedGameFile(QByteArray path) : path_(std::move(path)), target_(path_) {}

SavedGameFile::~SavedGameFile() = default;

QString SavedGameFile::Path() const {
    return QFile::decodeName(path_);
}

// Links are followed once, here, so every later read, lock and write uses the same target. A game
// that is still running stops the opening before anything is read or removed. The probe is dropped
// at once, so Open claims nothing itself; Claim takes the lock later.
SavedGameFile::Opening SavedGameFile::Open() {
    target_ = PlayerFile::FollowLinks(path_);
    Opening opening;
    auto probe = LockFor(LockPath());
    if (auto holder = HeldBy(*probe)) {
        guarded_ = true;
        opening.kind = Opening::Kind::InUse;
        opening.reason = *holder;
        return opening;
    }
    probe.reset();
    SaveFile::RemoveLeftovers(target_);
    // One byte past the limit is enough to know the file is too large.
    const PlayerFile::Look look = PlayerFile::LookAt(target_, SavedGameJson::kLargestFile + 1);
    switch (look.kind) {
        // Nothing there: the kind stays None and guarded_ stays false, so a new game may write the
        // file.
        case PlayerFile::Look::Kind::Missing:
            return opening;
        case PlayerFile::Look::Kind::Read:
            // Judge alone decides here whether writing stays allowed.
            return Judge(look.bytes, look.error);
        case PlayerFile::Look::Kind::Unreachable:
            opening.kind = Opening::Kind::Unreadable;
            opening.reason =
                tr("it cannot be reached (%1)").arg(PlayerFile::SystemError(look.error));
            break;
        case PlayerFile::Look::Kind::NotAFile:
            opening.kind = Opening::Kind::NotAFile;
            opening.reason = tr("it is %1, not a file").arg(PlayerFile::KindOf(look.mode));
            break;
        case PlayerFile::Look::Kind::Closed:
            opening.kind = Opening::Kind::Unreadable;
            opening.reason = SavedGameClosedTo(look);
            break;
        case PlayerFile::Look::Kind::Swapped:
            opening.kind = Opening::Kind::NotAFile;
            opening.reason = tr("it is not a regular file");
            break;
    }
    // Each remaining case leaves a file that must not be written over, so saving is refused for
    // good.
    guarded_ = true;
    return opening;
}

// A read error or a refused text moves the file aside. A newer format is kept in place and
// guarded. After a move, guarded_ is set only when the move failed, since the bad file would then
// still lie at the target.
SavedGameFile::Opening SavedGameFile::Judge(const QByteArray& text, int readError) {
    Opening opening;
    if (readError != 0) {
        opening.reason = tr("it cannot be read (%1)").arg(PlayerFile::SystemError(readError));
    } else {
        SavedGameJson::Reading reading = SavedGameJson::Read(text);
        if (reading.game) {
            opening.kind = Opening::Kind::Ready;
            opening.game = std::move(reading.game);
            return opening;
        }
        opening.reason = reading.fault;
        if (reading.newer) {
            opening.kind = Opening::Kind::Newer;
            guarded_ = true;
            return opening;
        }
    }
    opening.kind = Opening::Kind::Refused;
    opening.movedTo = PlayerFile::MoveAside(target_);
    guarded_ = opening.movedTo.isEmpty();
    return opening;
}

// Asking again while the lock is held changes nothing. MakeFolder's reason is dropped: a folder
// that cannot be made shows up as a lock that cannot be taken, and lock_ then stays empty.
bool SavedGameFile::Claim(QString& reason) {
    if (lock_) {
        return true;
    }
    SaveFile::MakeFolder(SaveFile::FolderOf(target_));
    auto lock = LockFor(LockPath());
    if (auto holder = HeldBy(*lock)) {
        guarded_ = true;
        reason = *holder;
        return false;
    }
    if (lock->isLocked()) {
        lock_ = std::move(lock);
    }
    return true;
}

// Destroying the QLockFile removes the lock file, so another game may claim the saved game.
void SavedGameFile::Release() {
    lock_.reset();
}

// lstat does not follow links, so a target that has since become a link, a folder or anything else
// is refused. The old bytes are copied to .previous before the new bytes go in, so a failed copy
// leaves the file untouched. When no file exists yet, no .previous is written. A negative
// descriptor means the open failed, and errno tells why.
std::optional<QString> SavedGameFile::Write(const SavedGame& game, bool keepPrevious) const {
    struct stat status {};
    const bool exists = ::lstat(target_.constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        return tr("%1 is %2 now, not a file").arg(Path(), PlayerFile::KindOf(status.st_mode));
    }
    if (keepPrevious && exists) {
        const FileDescriptor old = FileDescriptor::OpenToRead(target_);
        QByteArray bytes;
        const int error = old.Get() < 0 ? errno : old.ReadUpTo(SavedGameJson::kLargestFile, bytes);
        if (error != 0) {
            return tr("%1 cannot be read (%2)").arg(Path(), PlayerFile::SystemError(error));
        }
        if (auto fault = SaveFile::Write(PreviousPath(), bytes)) {
            return fault;
        }
    }
    return SaveFile::Write(target_, SavedGameJson::Write(game));
}

}  // namespace torvella
