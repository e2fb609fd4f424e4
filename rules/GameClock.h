// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace torvella {

class GameTimer;

// The game's time and the timers that run on it. Game time follows real time at the rate
// (x1, x2 or x4: every interval shortened alike) and stands still while paused, so that each
// timer keeps exactly the time it had left. Whoever drives the clock reads RealMsToNextDue,
// waits that long in real time and calls FireDue, once an event, until nothing is due.
class GameClock {
  public:
    static constexpr std::array<int, 3> kRates = {1, 2, 4};

    // realNow: real milliseconds that never go back; the program's event loop, or a count
    // moved by hand in tests.
    explicit GameClock(std::function<std::int64_t()> realNow);
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;
    ~GameClock();

    // Game milliseconds since the clock was made.
    std::int64_t Now() const;
    // When what happens now happens, in game time: within a timer's handler, the moment the
    // timer fell due, however late the event loop ran it; else Now(). So an income tick is
    // told at its 30 s, whatever the machine's load.
    std::int64_t HappeningAt() const;

    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    // One of kRates; anything else is refused with std::invalid_argument.
    void SetRate(int rate);
    int Rate() const { return rate_; }

    // Real milliseconds until the next timer falls due; nothing while paused or while no
    // timer is enabled.
    std::optional<std::int64_t> RealMsToNextDue() const;
    // Runs the handler of the timer that fell due first, if one has, after scheduling its
    // next event one interval after this one. True when a handler ran.
    bool FireDue();

    // Runs whenever RealMsToNextDue may have changed between two events: a timer enabled or
    // disabled, a pause, a resume, a new rate. Whoever calls FireDue asks again after it.
    void SetRescheduled(std::function<void()> rescheduled);

  private:
    friend class GameTimer;

    void Register(GameTimer& timer);
    void Unregister(GameTimer& timer);
    void Arm(GameTimer& timer, int firstPeriodMs);
    void Rescheduled() const;
    // Makes the present the new starting point of the conversion from real to game time.
    void Anchor();
    GameTimer* NextDue() const;

    std::function<std::int64_t()> realNow_;
    std::function<void()> rescheduled_;
    std::vector<GameTimer*> timers_;
    std::uint64_t nextOrder_ = 0;
    // Game time at the real moment realAnchor_; game time moves on from there at rate_.
    std::int64_t gameAnchor_ = 0;
    std::int64_t realAnchor_;
    int rate_ = 1;
    bool paused_ = false;
    // The due time of the timer whose handler runs, while it runs.
    std::optional<std::int64_t> firingDue_;
};

}  // namespace torvella
