// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

namespace torvella::bench {

// Times a game timer from outside the game. The game's timers share one alarm on the
// event loop, so no Qt timer has the game timer's interval: the watch notes the time of
// every timer event of the program instead, and a tick is the event after which the
// value that the game timer moves has changed.
class GameTickWatch : public QObject {
  public:
    // value: what each tick of the game timer changes, read between events, and negative
    // while the timer is off.
    GameTickWatch(int intervalMs, std::function<double()> value);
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
    std::int64_t intervalNs_;
    std::function<double()> value_;
    double last_;
    std::int64_t lastEventNs_ = 0;
    std::vector<std::int64_t> ticks_;
};

}  // namespace torvella::bench
