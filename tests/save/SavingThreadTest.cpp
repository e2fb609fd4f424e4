// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "save/SavingThread.h"

namespace torvella {
namespace {

SavedGame Game(const char* seaWeed) {
    SavedGame game;
    game.Stocks[0] = seaWeed;
    return game;
}

// A disk that holds each write until the test lets it through, and fails when told to.
class HeldDisk {
  public:
    struct Write {
        std::string seaWeed;
        bool keepPrevious = false;
        friend bool operator==(const Write&, const Write&) = default;
    };

    SavingThread::Write Writer() {
        return [this](const SavedGame& game, bool keepPrevious) -> std::optional<QString> {
            std::unique_lock lock(mutex_);
            started_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            writes_.push_back({game.Stocks[0], keepPrevious});
            if (failing_) {
                return QStringLiteral("the disk is full");
            }
            return std::nullopt;
        };
    }
    void WaitForAWriteToStart() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Fail(bool failing) {
        const std::lock_guard lock(mutex_);
        failing_ = failing;
    }
    std::vector<Write> Writes() {
        const std::lock_guard lock(mutex_);
        return writes_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool open_ = false;
    bool failing_ = false;
    std::vector<Write> writes_;
};

// While one write is held up, the games handed over meanwhile give way to the newest; what
// is handed over last is written before the thread goes.
TEST(SavingThreadTest, TheNewestGameWinsAndTheLastOneIsWrittenBeforeTheEnd) {
    HeldDisk disk;
    {
        SavingThread thread(disk.Writer(), [] {});
        thread.Hand(Game("1"), false);
        disk.WaitForAWriteToStart();
        thread.Hand(Game("2"), false);
        thread.Hand(Game("3"), false);
        disk.Open();
        thread.Wait();
        thread.Hand(Game("4"), false);
    }
    EXPECT_EQ(disk.Writes(), (std::vector<HeldDisk::Write>{{"1"}, {"3"}, {"4"}}));
}

// The first game written over a saved game keeps it: the wish outlives newer games handed
// over, and a failed write, until a write that keeps it succeeds.
TEST(SavingThreadTest, KeepingThePreviousGameHoldsUntilAWriteDoesIt) {
    HeldDisk disk;
    disk.Open();
    disk.Fail(true);
    SavingThread thread(disk.Writer(), [] {});
    thread.Hand(Game("1"), true);
    thread.Wait();
    disk.Fail(false);
    thread.Hand(Game("2"), false);
    thread.Wait();
    thread.Hand(Game("3"), false);
    thread.Wait();
    EXPECT_EQ(disk.Writes(), (std::vector<HeldDisk::Write>{{"1", true}, {"2", true}, {"3"}}));
}

TEST(SavingThreadTest, EveryOutcomeWaitsInOrderAndEachWakesTheEventThread) {
    HeldDisk disk;
    disk.Open();
    std::atomic<int> wakes = 0;
    {
        SavingThread thread(disk.Writer(), [&wakes] { ++wakes; });
        for (const bool failing : {false, true, true, false}) {
            disk.Fail(failing);
            thread.Hand(Game("1"), false);
            thread.Wait();
        }
        std::vector<bool> failed;
        for (const auto& outcome : thread.TakeOutcomes()) {
            failed.push_back(outcome.fault.has_value());
        }
        EXPECT_EQ(failed, (std::vector<bool>{false, true, true, false}));
        EXPECT_TRUE(thread.TakeOutcomes().empty());
    }
    EXPECT_EQ(wakes, 4);
}

}  // namespace
}  // namespace torvella
