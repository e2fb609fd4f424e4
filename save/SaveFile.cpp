// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "save/FileDescriptor.h"

namespace torvella {
namespace {

// step is a literal marked with QT_TRANSLATE_NOOP and is translated here, in the SaveFile context.
QString Reason(const char* step, int error) {
    return QStringLiteral("%1: %2").arg(SaveFile::tr(step),
                                        QString::fromLocal8Bit(std::strerror(error)));
}

// write may take fewer bytes than asked, so the loop resumes where it stopped and retries after
// EINTR. A write of 0 bytes makes no progress; it is reported as ENOSPC rather than looping
// forever.
std::optional<QString> WriteAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Reason(QT_TRANSLATE_NOOP("SaveFile", "writing"), written < 0 ? errno : ENOSPC);
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

std::optional<QString> WriteTemporary(const QByteArray& temporary, const QByteArray& bytes) {
    FileDescriptor file(
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.Get() < 0) {
        return Reason(QT_TRANSLATE_NOOP("SaveFile", "creating a temporary file"), errno);
    }
    if (auto fault = WriteAll(file.Get(), bytes)) {
        return fault;
    }
    // Flushing before the rename keeps the final name from ever pointing at data that is not yet
    // on the disk.
    if (::fsync(file.Get()) != 0) {
        return Reason(QT_TRANSLATE_NOOP("SaveFile", "flushing to the disk"), errno);
    }
    // A write error may be reported only when the file is closed, so closing is checked too.
    if (file.Close() != 0) {
        return Reason(QT_TRANSLATE_NOOP("SaveFile", "closing"), errno);
    }
    return std::nullopt;
}

// The rename is durable only once the folder that records it is on the disk.
std::optional<QString> SyncFolder(const QByteArray& folder) {
    FileDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) {
        return Reason(QT_TRANSLATE_NOOP("SaveFile", "opening the folder"), errno);
    }
    // A filesystem that cannot sync a folder reports EINVAL, and that is accepted.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) {
        return Reason(QT_TRANSLATE_NOOP("SaveFile", "flushing the folder to the disk"), errno);
    }
    return std::nullopt;
}

const QByteArray kTemporarySuffix = ".tmp-";

QByteArray NameOf(const QByteArray& path) {
    // "a/b/records.json" gives "records.json"; a path without a slash is returned whole.
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether no process of that id is running any more.
bool Gone(const QByteArray& processId) {
    bool number = false;
    const qlonglong id = processId.toLongLong(&number);
    // "0123" parses as 123 but differs from "123", so only a plain positive id is ever treated as
    // a process, and its file removed.
    if (!number || id <= 0 || id > std::numeric_limits<pid_t>::max() ||
        processId != QByteArray::number(id)) {
        return false;
    }
    // Signal 0 only checks that the process exists. ESRCH means none does; EPERM means one runs
    // under another user, so its file is kept.
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

}  // namespace

// "save.json" gives ".", "/save.json" gives "/", and "a/b/save.json" gives "a/b".
QByteArray SaveFile::FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return ".";
    }
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

void SaveFile::RemoveLeftovers(const QByteArray& path) {
    const QByteArray folder = FolderOf(path);
    // For "records.json" the prefix is "records.json.tmp-", the form Write uses for its temporary
    // files.
    const QByteArray prefix = NameOf(path) + kTemporarySuffix;
    DIR* entries = ::opendir(folder.constData());
    if (entries == nullptr) {
        return;
    }
    // Compared as bytes, not as a pattern: the file's own name may hold * ? or [.
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        // The file of a writer that is still running, including this process, is kept.
        if (name.startsWith(prefix) && Gone(name.mid(prefix.size()))) {
            ::unlink((folder + '/' + name).constData());
        }
    }
    ::closedir(entries);
}

std::optional<QString> SaveFile::MakeFolder(const QByteArray& folder) {
    struct stat status {};
    int error = 0;
    if (::stat(folder.constData(), &status) == 0) {
        // An existing path that is not a folder fails with ENOTDIR.
        error = S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    } else {
        const QByteArray above = FolderOf(folder);
        if (above != folder) {
            // Parent folders are made first. The recursion ends at "." or "/", which FolderOf maps
            // to themselves. A parent's failure surfaces through this folder's own mkdir.
            MakeFolder(above);
        }
        // As the desktop's rules for a user's data folders ask.
        error = ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
    }
    if (error != 0) {
        return tr("the folder %1 cannot be made (%2)")
            .arg(QFile::decodeName(folder), QString::fromLocal8Bit(std::strerror(error)));
    }
    return std::nullopt;
}

std::optional<QString> SaveFile::Write(const QByteArray& path, const QByteArray& bytes) {
    const QByteArray folder = FolderOf(path);
    if (auto fault = MakeFolder(folder)) {
        return fault;
    }
    // One writer per file: the process id keeps two games from sharing a temporary file.
    const QByteArray temporary = path + kTemporarySuffix + QByteArray::number(::getpid());
    if (auto fault = WriteTemporary(temporary, bytes)) {
        ::unlink(temporary.constData());
        return fault;
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        // errno is kept before unlink can change it.
        const int error = errno;
        ::unlink(temporary.constData());
        return Reason(QT_TRANSLATE_NOOP("SaveFile", "renaming over the saved game"), error);
    }
    // When everything is written but the folder cannot be flushed, a reason is still returned.
    return SyncFolder(folder);
}

}  // namespace torvella
