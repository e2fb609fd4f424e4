// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "save/FileDescriptor.h"

namespace torvella {
namespace {

// A pipe that never blocks: its reading end tells at once whether a writing end is still
// open somewhere (nothing to read yet) or none is (the end of the data).
class Pipe {
  public:
    Pipe() { EXPECT_EQ(::pipe2(ends_.data(), O_NONBLOCK | O_CLOEXEC), 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        ::close(ends_[0]);
        if (ends_[1] >= 0) {
            ::close(ends_[1]);
        }
    }
    // The writing end, for someone else to close.
    int TakeWriter() { return std::exchange(ends_[1], -1); }
    bool WriterOpen() const {
        char byte = 0;
        return ::read(ends_[0], &byte, 1) < 0 && errno == EAGAIN;
    }

  private:
    std::array<int, 2> ends_{-1, -1};
};

// Puts another live descriptor at a number that has just been given up, as the next
// open() of any thread may.
void Reuse(int number, Pipe& other) {
    const int writer = other.TakeWriter();
    ASSERT_EQ(::dup2(writer, number), number);
    ::close(writer);
}

TEST(FileDescriptorTest, ClosesItsDescriptorWhenItGoes) {
    Pipe pipe;
    {
        const FileDescriptor writer(pipe.TakeWriter());
        EXPECT_TRUE(pipe.WriterOpen());
    }
    EXPECT_FALSE(pipe.WriterOpen());
}

// The saver learns of a late write failure only from that close; closing the number once
// more on the way out would close whatever was opened under it since.
TEST(FileDescriptorTest, CloseClosesAtOnceAndTheDescriptorIsNotClosedAgain) {
    Pipe pipe;
    Pipe next;
    int number = -1;
    {
        FileDescriptor writer(pipe.TakeWriter());
        number = writer.Get();
        EXPECT_EQ(writer.Close(), 0);
        EXPECT_FALSE(pipe.WriterOpen());
        Reuse(number, next);
    }
    EXPECT_TRUE(next.WriterOpen());
    ::close(number);
}

TEST(FileDescriptorTest, MovingHandsTheDescriptorOn) {
    Pipe pipe;
    Pipe next;
    int number = -1;
    {
        FileDescriptor first(pipe.TakeWriter());
        number = first.Get();
        {
            const FileDescriptor second(std::move(first));
            EXPECT_TRUE(pipe.WriterOpen());
        }
        EXPECT_FALSE(pipe.WriterOpen()) << "the new owner closes it";
        Reuse(number, next);
    }
    EXPECT_TRUE(next.WriterOpen()) << "the object moved from closes nothing";
    ::close(number);
}

TEST(FileDescriptorTest, MovingOverADescriptorClosesTheOneItHeld) {
    Pipe held;
    Pipe moved;
    {
        FileDescriptor target(held.TakeWriter());
        target = FileDescriptor(moved.TakeWriter());
        EXPECT_FALSE(held.WriterOpen());
        EXPECT_TRUE(moved.WriterOpen());
    }
    EXPECT_FALSE(moved.WriterOpen());
}

// A FIFO with no writer would hold a blocking open() for ever. Should the open block, a
// writer comes after a while to set it free, so that the test fails instead of hanging.
TEST(FileDescriptorTest, AFifoOpensToReadAtOnceAndIsNotRegular) {
    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("saved-game.json"));
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    std::mutex mutex;
    std::condition_variable done;
    bool opened = false;
    bool rescued = false;
    std::thread rescuer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, std::chrono::seconds(5), [&] { return opened; })) {
            rescued = true;
            lock.unlock();
            ::close(::open(path.constData(), O_WRONLY | O_CLOEXEC));
        }
    });
    const FileDescriptor fifo = FileDescriptor::OpenToRead(path);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        opened = true;
    }
    done.notify_one();
    rescuer.join();
    EXPECT_FALSE(rescued) << "the open waited for a writer";
    ASSERT_GE(fifo.Get(), 0) << std::strerror(errno);
    EXPECT_FALSE(fifo.IsRegular());
}

TEST(FileDescriptorTest, AFileThatCannotBeOpenedLeavesTheReasonInErrno) {
    const QTemporaryDir folder;
    const FileDescriptor missing =
        FileDescriptor::OpenToRead(QFile::encodeName(folder.filePath("missing.json")));
    const int error = errno;
    EXPECT_LT(missing.Get(), 0);
    EXPECT_EQ(error, ENOENT);
}

// The reader takes one byte past the largest saved game to know a file is too large: the
// bytes must stop there, whatever the reads' sizes, and a shorter file comes whole.
TEST(FileDescriptorTest, ReadsUpToTheLimitOverManyReads) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("saved-game.json");
    QByteArray written;
    for (int line = 0; written.size() < 50000; ++line) {
        written += QByteArray::number(line) + '\n';
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(written), written.size());
    file.close();

    const FileDescriptor cut = FileDescriptor::OpenToRead(QFile::encodeName(path));
    ASSERT_TRUE(cut.IsRegular());
    QByteArray bytes;
    EXPECT_EQ(cut.ReadUpTo(40001, bytes), 0);
    EXPECT_EQ(bytes, written.left(40001));

    const FileDescriptor whole = FileDescriptor::OpenToRead(QFile::encodeName(path));
    bytes.clear();
    EXPECT_EQ(whole.ReadUpTo(written.size() + 1, bytes), 0);
    EXPECT_EQ(bytes, written);
}

TEST(FileDescriptorTest, AFailedReadGivesItsErrorNumber) {
    const QTemporaryDir folder;
    const FileDescriptor directory = FileDescriptor::OpenToRead(QFile::encodeName(folder.path()));
    ASSERT_GE(directory.Get(), 0);
    QByteArray bytes;
    EXPECT_EQ(directory.ReadUpTo(100, bytes), EISDIR);
}

}  // namespace
}  // namespace torvella
