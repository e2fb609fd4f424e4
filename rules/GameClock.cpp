// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/GameClock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/GameTimer.h"

namespace torvella {

// Reading realNow_ once here makes game time start at 0, since Now() adds only the real time
// passed since this anchor.
GameClock::GameClock(std::function<std::int64_t()> realNow)
    : realNow_(std::move(realNow)), realAnchor_(realNow_()) {}

GameClock::~GameClock() = default;

std::int64_t GameClock::Now() const {
    if (paused_) {
        return gameAnchor_;
    }
    // For example, with gameAnchor_ 1000, realAnchor_ 5000, a real now of 5300 and rate 2, game
    // time is 1000 + 300 × 2 = 1600.
    return gameAnchor_ + (realNow_() - realAnchor_) * rate_;
}

void GameClock::Pause() {
    if (paused_) {
        return;
    }
    // Anchored while still running, so gameAnchor_ takes in all game time up to the pause; from
    // then on Now() returns it unchanged.
    Anchor();
    paused_ = true;
    Rescheduled();
}

void GameClock::Resume() {
    if (!paused_) {
        return;
    }
    // Game time stood at gameAnchor_ all the while.
    realAnchor_ = realNow_();
    paused_ = false;
    Rescheduled();
}

void GameClock::SetRate(int rate) {
    if (std::find(kRates.begin(), kRates.end(), rate) == kRates.end()) {
        throw std::invalid_argument("the game runs at x1, x2 or x4");
    }
    // Anchored under the old rate first, so the time already run is not counted again at the new
    // one.
    Anchor();
    rate_ = rate;
    Rescheduled();
}

void GameClock::Anchor() {
    gameAnchor_ = Now();
    realAnchor_ = realNow_();
}

std::optional<std::int64_t> GameClock::RealMsToNextDue() const {
    const GameTimer* next = NextDue();
    if (paused_ || next == nullptr) {
        return std::nullopt;
    }
    // An overdue timer gives 0, so the driver fires at once; at x4, 5 game ms left rounds up to (5
    // + 3) / 4 = 2 real ms.
    const std::int64_t gameMs = std::max<std::int64_t>(next->due_ - Now(), 0);
    // Rounded up: an event may come up to a real millisecond late, never early.
    return (gameMs + rate_ - 1) / rate_;
}

bool GameClock::FireDue() {
    GameTimer* next = NextDue();
    if (paused_ || next == nullptr || next->due_ > Now()) {
        return false;
    }
    // From when it was due, not from now, so that a late event delays none after it.
    const std::int64_t due = next->due_;
    // The next due time is set before the handler runs, so a handler that re-arms or disables its
    // own timer has the last word; a timer several intervals behind fires once a call until it
    // catches up.
    next->due_ += next->intervalMs_;
    firingDue_ = due;
    next->onTimer_();
    firingDue_.reset();
    return true;
}

std::int64_t GameClock::HappeningAt() const {
    return firingDue_.value_or(Now());
}

void GameClock::SetRescheduled(std::function<void()> rescheduled) {
    rescheduled_ = std::move(rescheduled);
}

void GameClock::Register(GameTimer& timer) {
    timers_.push_back(&timer);
}

void GameClock::Unregister(GameTimer& timer) {
    std::erase(timers_, &timer);
}

void GameClock::Arm(GameTimer& timer, int firstPeriodMs) {
    // Each arming takes a fresh, larger order_, so a re-armed timer comes after the others due at
    // the same moment.
    timer.due_ = Now() + firstPeriodMs;
    timer.order_ = nextOrder_++;
    Rescheduled();
}

void GameClock::Rescheduled() const {
    if (rescheduled_) {
        rescheduled_();
    }
}

GameTimer* GameClock::NextDue() const {
    // A linear scan over the enabled timers for the earliest due time, ties going to the lowest
    // order_.
    GameTimer* next = nullptr;
    for (GameTimer* timer : timers_) {
        const bool earlier = next == nullptr || timer->due_ < next->due_ ||
                             (timer->due_ == next->due_ && timer->order_ < next->order_);
        if (timer->enabled_ && earlier) {
            next = timer;
        }
    }
    return next;
}

}  // namespace torvella
