// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace torvella {

// Owns a file descriptor and closes it on every way out. Moving hands the descriptor on;
// the object left behind closes nothing.
class FileDescriptor {
  public:
    // Takes the descriptor as open() gave it, a failed (negative) one included.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // Read-only, and never waits: a FIFO or a device that slipped in after the check
    // answers at once. Get() is negative, with errno saying why, when it cannot be opened.
    static FileDescriptor OpenToRead(const QByteArray& path);
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return fd_; }
    // Closing may report a write that failed late (on network file systems).
    int Close();
    bool IsRegular() const;
    // Up to limit bytes; the error number when reading failed.
    int ReadUpTo(qsizetype limit, QByteArray& bytes) const;

  private:
    int fd_;
};

}  // namespace torvella
