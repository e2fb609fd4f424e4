// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace torvella {

class GameClock;

// One of the game's timers, counted in game time by its clock: while enabled, its handler
// runs every interval, whatever screen shows.
class GameTimer {
  public:
    GameTimer(GameClock& clock, int intervalMs, std::function<void()> onTimer);
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;
    ~GameTimer();

    // Enabling a disabled timer starts a fresh period; enabling an enabled one changes nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    int Interval() const { return intervalMs_; }
    // Enables the timer afresh, its first event firstPeriodMs of game time from now.
    void EnableWithin(int firstPeriodMs);
    // Game milliseconds until the next event, or -1 while disabled.
    int Remaining() const;
    // The same, at the game clock's time clockAt.
    int RemainingAt(std::int64_t clockAt) const;
    // The game time of the next event, however far the clock has moved since it was set.
    std::int64_t Due() const { return due_; }

  private:
    friend class GameClock;

    GameClock& clock_;
    int intervalMs_;
    std::function<void()> onTimer_;
    bool enabled_ = false;
    // When the next event is due, in the clock's game time.
    std::int64_t due_ = 0;
    // Which of two timers due together fires first: the one enabled earlier.
    std::uint64_t order_ = 0;
};

}  // namespace torvella
