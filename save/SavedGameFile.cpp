// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SavedGameFile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "save/FileDescriptor.h"
#include "save/SaveFile.h"
#include "save/SavedGameJson.h"

namespace torvella {
namespace {

// As the kernel counts them before it gives up with ELOOP.
constexpr int kMostLinks = 40;

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The name at the end of the chain of links; a link that cannot be read ends the chain
// there, and opening it then says why.
QByteArray FollowLinks(QByteArray path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return path;
        }
        QByteArray next(target.data(), length);
        path = next.startsWith('/') ? next : SaveFile::FolderOf(path) + '/' + next;
    }
    return path;
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return SavedGameFile::tr("a folder");
    }
    if (S_ISFIFO(mode)) {
        return SavedGameFile::tr("a FIFO");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return SavedGameFile::tr("a device");
    }
    if (S_ISSOCK(mode)) {
        return SavedGameFile::tr("a socket");
    }
    return SavedGameFile::tr("not a regular file");
}

QString OwnerOf(uid_t owner) {
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr) {
        return SavedGameFile::tr("the user %1").arg(QString::fromLocal8Bit(found->pw_name));
    }
    return SavedGameFile::tr("the user number %1").arg(owner);
}

std::unique_ptr<QLockFile> LockFor(const QByteArray& path) {
    auto lock = std::make_unique<QLockFile>(QFile::decodeName(path));
    // Only a game that is no longer running gives up its claim, however long it has played.
    lock->setStaleLockTime(0);
    return lock;
}

// Why the lock is refused, when a running game holds it.
std::optional<QString> HeldBy(QLockFile& lock) {
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError) {
        return std::nullopt;
    }
    qint64 process = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&process, &host, &application)) {
        return SavedGameFile::tr("another TORVELLA II is playing with it");
    }
    return SavedGameFile::tr("another TORVELLA II is playing with it (process %1 on %2)")
        .arg(process)
        .arg(host);
}

}  // namespace

SavedGameFile::SavedGameFile(QByteArray path) : path_(std::move(path)), target_(path_) {}

SavedGameFile::~SavedGameFile() = default;

QString SavedGameFile::Path() const {
    return QFile::decodeName(path_);
}

SavedGameFile::Opening SavedGameFile::Open() {
    target_ = FollowLinks(path_);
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
    struct stat status {};
    if (::stat(target_.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return opening;
        }
        opening.kind = Opening::Kind::Unreadable;
        opening.reason = tr("it cannot be reached (%1)").arg(SystemError(errno));
    } else if (!S_ISREG(status.st_mode)) {
        opening.kind = Opening::Kind::NotAFile;
        opening.reason = tr("it is %1, not a file").arg(KindOf(status.st_mode));
    } else {
        const FileDescriptor file = FileDescriptor::OpenToRead(target_);
        if (file.Get() < 0) {
            opening.kind = Opening::Kind::Unreadable;
            opening.reason = tr("it belongs to %1 and cannot be opened (%2)")
                                 .arg(OwnerOf(status.st_uid), SystemError(errno));
        } else if (!file.IsRegular()) {
            opening.kind = Opening::Kind::NotAFile;
            opening.reason = tr("it is not a regular file");
        } else {
            QByteArray text;
            // One byte past the limit is enough to know the file is too large.
            const int error = file.ReadUpTo(SavedGameJson::kLargestFile + 1, text);
            return Judge(text, error);
        }
    }
    guarded_ = true;
    return opening;
}

SavedGameFile::Opening SavedGameFile::Judge(const QByteArray& text, int readError) {
    Opening opening;
    if (readError != 0) {
        opening.reason = tr("it cannot be read (%1)").arg(SystemError(readError));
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
    opening.movedTo = MoveAside();
    guarded_ = opening.movedTo.isEmpty();
    return opening;
}

// Never over another file: two refusals within one second get names of their own. Only
// a regular file is ever moved.
QString SavedGameFile::MoveAside() {
    struct stat status {};
    if (::lstat(target_.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    const QByteArray stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    const QByteArray base = target_ + ".unreadable-" + stamp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = attempt == 0 ? base : base + '-' + QByteArray::number(attempt);
        if (::lstat(name.constData(), &status) == 0 || errno != ENOENT) {
            continue;
        }
        return ::rename(target_.constData(), name.constData()) == 0 ? QFile::decodeName(name)
                                                                    : QString();
    }
    return {};
}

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

void SavedGameFile::Release() {
    lock_.reset();
}

std::optional<QString> SavedGameFile::Write(const SavedGame& game, bool keepPrevious) const {
    struct stat status {};
    const bool exists = ::lstat(target_.constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        return tr("%1 is %2 now, not a file").arg(Path(), KindOf(status.st_mode));
    }
    if (keepPrevious && exists) {
        const FileDescriptor old = FileDescriptor::OpenToRead(target_);
        QByteArray bytes;
        const int error = old.Get() < 0 ? errno : old.ReadUpTo(SavedGameJson::kLargestFile, bytes);
        if (error != 0) {
            return tr("%1 cannot be read (%2)").arg(Path(), SystemError(error));
        }
        if (auto fault = SaveFile::Write(PreviousPath(), bytes)) {
            return fault;
        }
    }
    return SaveFile::Write(target_, SavedGameJson::Write(game));
}

}  // namespace torvella
