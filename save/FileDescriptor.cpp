// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace torvella {

FileDescriptor FileDescriptor::OpenToRead(const QByteArray& path) {
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal, and O_CLOEXEC keeps
    // the descriptor out of any program started later.
    return FileDescriptor(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

// Moving an object onto itself does nothing; otherwise the descriptor held is closed first, then
// the other's is taken and the other is left at -1.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Unlike the destructor, this returns close's result (0, or -1 with errno). Afterwards fd_ is -1,
// so the destructor closes nothing, and calling Close again fails with EBADF.
int FileDescriptor::Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
}

bool FileDescriptor::IsRegular() const {
    struct stat status {};
    return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
}

int FileDescriptor::ReadUpTo(qsizetype limit, QByteArray& bytes) const {
    std::array<char, 16384> chunk{};
    // Any bytes already in bytes count toward the limit; a read cut short by a signal is simply
    // retried.
    while (bytes.size() < limit) {
        const ssize_t count = ::read(fd_, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // This returns early and leaves in bytes whatever was read before the failure; on a
            // non-blocking pipe with nothing ready, the error is EAGAIN.
            return errno;
        }
        if (count == 0) {
            break;
        }
        bytes.append(chunk.data(), count);
    }
    // The last chunk can run past the limit. For example, with a limit of 20000, two reads of
    // 16384 give 32768 bytes, which are cut back to 20000.
    bytes.truncate(limit);
    return 0;
}

}  // namespace torvella
