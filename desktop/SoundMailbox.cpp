// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SoundMailbox.h"

#include <utility>

namespace torvella {

// A request that arrives after Stop, or once the status is Silent, is dropped without counting in
// posted_, so a later Settled is not left waiting for it.
void SoundMailbox::Post(Request request) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_ || status_.load() == Status::Silent) {
            return;
        }
        requests_.push_back(std::move(request));
        ++posted_;
    }
    // The waiters are woken only after the lock is released, so the sound thread does not wake
    // just to wait again for the mutex.
    changed_.notify_all();
}

std::optional<std::deque<SoundMailbox::Request>> SoundMailbox::Take(
    std::optional<Clock::duration> wait) {
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return stopping_ || !requests_.empty(); };
    if (wait) {
        // With a limit, the wait can end with no requests at all. Take then returns an empty
        // deque, which still lets the sound thread run its watch once each period.
        changed_.wait_for(lock, *wait, ready);
    } else {
        changed_.wait(lock, ready);
    }
    // Stopping wins over any requests still queued: they are never handed out.
    if (stopping_) {
        return std::nullopt;
    }
    // The whole batch is handed over at once and leaves the queue empty for the next posts.
    return std::exchange(requests_, {});
}

void SoundMailbox::Done(std::size_t handled) {
    {
        const std::lock_guard lock(mutex_);
        handled_ += handled;
    }
    changed_.notify_all();
}

bool SoundMailbox::Settled(Clock::duration within) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, within, [this] {
        // After Finish or Silent, handled_ may never catch up with posted_, so either one also
        // counts as settled.
        return handled_ == posted_ || finished_ || status_.load() == Status::Silent;
    });
}

void SoundMailbox::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
}

void SoundMailbox::Finish() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

bool SoundMailbox::Finished(Clock::duration within) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, within, [this] { return finished_; });
}

void SoundMailbox::SetStatus(Status status) {
    {
        const std::lock_guard lock(mutex_);
        status_ = status;
        if (status == Status::Silent) {
            // Queued requests are dropped as the thread goes silent. Post refuses new ones from
            // then on.
            requests_.clear();
        }
    }
    changed_.notify_all();
}

}  // namespace torvella
