// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SavingThread.h"

#include <utility>

namespace torvella {

// thread_ is declared last and so starts last, once every member Run reads is built.
SavingThread::SavingThread(Write write, std::function<void()> outcomeReady)
    : write_(std::move(write)),
      outcomeReady_(std::move(outcomeReady)),
      thread_([this] { Run(); }) {}

// Run returns only when nothing is pending, so a game handed over just before stopping is still
// written before join returns.
SavingThread::~SavingThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

// A newer game replaces one that is not yet taken. keepPrevious is combined with or, so a later
// false does not cancel an earlier true.
void SavingThread::Hand(SavedGame game, bool keepPrevious) {
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(game);
        keepPrevious_ = keepPrevious_ || keepPrevious;
    }
    changed_.notify_all();
}

void SavingThread::Wait() {
    std::unique_lock lock(mutex_);
    // Run wakes this wait after each write, when it sets writing_ back to false.
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::deque<SavingThread::Outcome> SavingThread::TakeOutcomes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void SavingThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) {
            return;
        }
        // The request is copied and the lock released during the write, so Hand and TakeOutcomes
        // never wait on the disk.
        const SavedGame game = std::move(*pending_);
        pending_.reset();
        const bool keepPrevious = keepPrevious_;
        writing_ = true;
        lock.unlock();
        Outcome outcome{write_(game, keepPrevious)};
        lock.lock();
        writing_ = false;
        // The request to keep the previous file stays set after a failed write, so the next write
        // still keeps the previous file.
        if (keepPrevious && !outcome.fault) {
            keepPrevious_ = false;
        }
        outcomes_.push_back(std::move(outcome));
        changed_.notify_all();
        lock.unlock();
        // Called without the lock held, so the callback never runs while the mutex is locked.
        outcomeReady_();
        lock.lock();
    }
}

}  // namespace torvella
