// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "rules/GameClock.h"
#include "rules/GameTimer.h"

namespace torvella::bench {

// Times a game timer from outside the game. The game's timers share one alarm on the
// event loop, so no Qt timer has the game timer's interval: the watch notes the time of
// every timer event of the program instead, and a tick is the event after which the game
// timer's due time has moved on.
class GameTickWatch : public QObject {
  public:
    // intervalMs: the timer's period in real time, at the game's speed. Each tick of the
    // timer moves its due time on.
    GameTickWatch(int intervalMs, const GameClock& clock, const GameTimer& timer);
    GameTickWatch(const GameTickWatch&) = delete;
    GameTickWatch& operator=(const GameTickWatch&) = delete;
    ~GameTickWatch() override;

    // Takes in a tick that the last timer event brought; call before reading.
    void Catch();
    std::size_t Ticks() const { return ticks_.size(); }
    // The lateness, in ms, of each tick before untilNs against the schedule of a timer
    // armed at armedNs: due every interval from then on.
    std::vector<double> LatenessMs(std::int64_t armedNs, std::int64_t untilNs) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // When the timer is next due, in game time; -1 while it is off.
    std::int64_t Due() const;

    std::int64_t intervalNs_;
    const GameClock& clock_;
    const GameTimer& timer_;
    std::int64_t last_;
    std::int64_t lastEventNs_ = 0;
    std::vector<std::int64_t> ticks_;
};

}  // namespace torvella::bench
