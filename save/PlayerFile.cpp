// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/PlayerFile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>

#include "save/FileDescriptor.h"
#include "save/SaveFile.h"

namespace torvella {
namespace {

// As the kernel counts them before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// The saved game's file said these words first: they keep its context, and so their
// translations.
QString Noun(const char* words) {
    return QCoreApplication::translate("SavedGameFile", words);
}

}  // namespace

// Each hop uses lstat, so the link itself is examined rather than what it points to. A path that
// is missing, or is not a link, ends the chain as it stands. After kMostLinks hops, the last name
// reached is returned.
QByteArray PlayerFile::FollowLinks(QByteArray path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        // A target that fills the whole buffer may have been cut short, so it ends the chain at
        // the link's own name, the same as a link that cannot be read.
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return path;
        }
        QByteArray next(target.data(), length);
        // A relative target is resolved against the link's own folder, not the working folder: a
        // link "saves/game.json" pointing to "old.json" continues at "saves/old.json".
        path = next.startsWith('/') ? next : SaveFile::FolderOf(path) + '/' + next;
    }
    return path;
}

// stat follows links, so a dangling final link reads as Missing. ENOENT and ENOTDIR leave the kind
// at Missing; any other failure makes the path Unreachable.
PlayerFile::Look PlayerFile::LookAt(const QByteArray& path, qsizetype limit) {
    Look look;
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            look.kind = Look::Kind::Unreachable;
            look.error = errno;
        }
        return look;
    }
    if (!S_ISREG(status.st_mode)) {
        look.kind = Look::Kind::NotAFile;
        look.mode = status.st_mode;
        return look;
    }
    // The file is opened only after stat found a regular file. The open descriptor is checked
    // again because the name may have been replaced between the two calls, and that case is
    // Swapped.
    const FileDescriptor file = FileDescriptor::OpenToRead(path);
    if (file.Get() < 0) {
        look.kind = Look::Kind::Closed;
        look.error = errno;
        look.owner = status.st_uid;
        return look;
    }
    if (!file.IsRegular()) {
        look.kind = Look::Kind::Swapped;
        return look;
    }
    look.kind = Look::Kind::Read;
    // The kind stays Read even when reading fails part way; the error then comes with whatever
    // bytes came before it.
    look.error = file.ReadUpTo(limit, look.bytes);
    return look;
}

// Two refusals within one second get names of their own.
QString PlayerFile::MoveAside(const QByteArray& path) {
    struct stat status {};
    // lstat, not stat: a link standing at the path is never renamed in place of its target.
    if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    const QByteArray stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    const QByteArray base = path + ".unreadable-" + stamp;
    // Names are tried in the order base, base-1, up to base-99. A name is taken only when lstat
    // reports ENOENT, so a name that exists, or cannot be checked, is skipped. When all hundred
    // are refused, nothing moves and the result is empty.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = attempt == 0 ? base : base + '-' + QByteArray::number(attempt);
        if (::lstat(name.constData(), &status) == 0 || errno != ENOENT) {
            continue;
        }
        // A failed rename gives the same empty result as finding no free name.
        return ::rename(path.constData(), name.constData()) == 0 ? QFile::decodeName(name)
                                                                 : QString();
    }
    return {};
}

QString PlayerFile::KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return Noun(QT_TRANSLATE_NOOP("SavedGameFile", "a folder"));
    }
    if (S_ISFIFO(mode)) {
        return Noun(QT_TRANSLATE_NOOP("SavedGameFile", "a FIFO"));
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Noun(QT_TRANSLATE_NOOP("SavedGameFile", "a device"));
    }
    if (S_ISSOCK(mode)) {
        return Noun(QT_TRANSLATE_NOOP("SavedGameFile", "a socket"));
    }
    // A mode that matches none of the tests above gets this general phrase.
    return Noun(QT_TRANSLATE_NOOP("SavedGameFile", "not a regular file"));
}

QString PlayerFile::OwnerName(uid_t owner) {
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    // getpwuid_r can succeed and still leave found null when the number has no entry; both that
    // case and an error give the empty name.
    if (::getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return {};
}

QString PlayerFile::SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace torvella
