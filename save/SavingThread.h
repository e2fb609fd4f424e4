// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "rules/SavedGame.h"

namespace torvella {

// Writes the saved game on a thread of its own, so that a slow or busy disk never holds up
// the screen: the event thread only hands over the game as it stands. The newest game
// handed over wins; one that is replaced before its turn is never written. Each write's
// outcome waits in order until the event thread takes it.
class SavingThread {
  public:
    // Replaces the file whole; the reason in words when it failed.
    using Write = std::function<std::optional<QString>(const SavedGame&, bool keepPrevious)>;
    struct Outcome {
        std::optional<QString> fault;
    };

    // outcomeReady runs on the writing thread after each write: it must only wake the event
    // thread, which then calls TakeOutcomes.
    SavingThread(Write write, std::function<void()> outcomeReady);
    SavingThread(const SavingThread&) = delete;
    SavingThread& operator=(const SavingThread&) = delete;
    // Writes what was handed over last, then stops.
    ~SavingThread();

    // keepPrevious holds until a write that honours it succeeds, whatever is handed over
    // before then.
    void Hand(SavedGame game, bool keepPrevious);
    // Returns once everything handed over is written or has failed.
    void Wait();
    std::deque<Outcome> TakeOutcomes();

  private:
    void Run();

    Write write_;
    std::function<void()> outcomeReady_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<SavedGame> pending_;
    bool keepPrevious_ = false;
    bool writing_ = false;
    bool stopping_ = false;
    std::deque<Outcome> outcomes_;
    // Last, so that everything it reads exists before it starts.
    std::thread thread_;
};

}  // namespace torvella
