// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella::tests {

// While it lives, the next flush to the disk (fsync or fdatasync) of one kind of descriptor
// fails with EIO, as a disk that lost a write tells it; every other flush, before and
// after, reaches the system. Only one may live at a time.
//
// The test program defines fsync and fdatasync itself (see the source): save/ is a static
// library linked into it, so the saver's calls reach these, and the game's code keeps
// calling the system directly, with no hook of ours in it.
class FailingFlush {
  public:
    enum class Target { RegularFile, Folder };

    explicit FailingFlush(Target target);
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;
    ~FailingFlush();

    // Whether a flush of the target was made to fail.
    bool Delivered() const;
};

}  // namespace torvella::tests
