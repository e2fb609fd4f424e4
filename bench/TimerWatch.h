// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

namespace torvella::bench {

// Times the timeouts of every QTimer of one interval as Qt delivers them, through an event
// filter on the whole application: the game's own timers are timed without a change to
// the game.
class TimerWatch : public QObject {
  public:
    explicit TimerWatch(int intervalMs);

    // How many distinct timers of the interval have fired so far.
    std::size_t Timers() const { return fires_.size(); }
    // The lateness, in ms, of each fire before untilNs of the nth timer to fire first (from
    // 0), which was armed at armedNs. A fire later than a whole period makes Qt start the
    // schedule afresh from it, and so does this measure.
    std::vector<double> LatenessMs(std::size_t nth, std::int64_t armedNs,
                                   std::int64_t untilNs) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::int64_t intervalNs_;
    std::vector<const QObject*> timers_;  // in the order of their first fire
    std::vector<std::vector<std::int64_t>> fires_;
};

}  // namespace torvella::bench
