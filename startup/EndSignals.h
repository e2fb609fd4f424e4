// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace torvella {

// SIGTERM, SIGINT and SIGHUP (the session ending, a kill, Ctrl+C in a terminal) end the
// game the way EXIT does, saving first. The handler only writes the signal's number to a
// pipe, which is safe in a signal handler; the event loop reads it and runs the end there.
// One at a time; the signals' former actions come back when it goes.
class EndSignals {
  public:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

    explicit EndSignals(std::function<void()> end);
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;
    ~EndSignals();

  private:
    void Drain();

    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace torvella
