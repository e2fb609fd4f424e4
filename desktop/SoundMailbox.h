// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace torvella {

// What passes between the game's thread and the sound thread. The game's side only ever
// takes the lock for as long as it takes to leave a request, so it never waits for the sound.
// Shared by both sides, so that a sound thread left behind at the end has it still.
class SoundMailbox {
  public:
    using Clock = std::chrono::steady_clock;

    struct Request {
        enum class Kind { Play, Loop, StopLoop, Silence };
        Kind kind = Kind::Play;
        // NOLINTBEGIN(readability-redundant-member-init)
        std::string cue{};
        // NOLINTEND(readability-redundant-member-init)
        float gain = 1.0F;
        Clock::time_point asked;
    };

    enum class Status {
        // The device is being opened and the cues loaded.
        Opening,
        // The device mixes.
        Running,
        // Nothing has played for a while: the device is paused, and costs nothing.
        Idle,
        // No device, or it failed: nothing plays from now on.
        Silent,
    };

    // Leaves the request for the sound thread; dropped once it has gone silent or stopped.
    void Post(Request request);
    // The sound thread: the requests left since the last take, as soon as there are any or
    // once the wait is over (none: no limit); none at all once the game has stopped it.
    std::optional<std::deque<Request>> Take(std::optional<Clock::duration> wait);
    // The sound thread: the requests it took are done.
    void Done(std::size_t handled);
    // Whether the sound thread has done every request left before, waiting at most within.
    bool Settled(Clock::duration within);

    // The game's end: the sound thread is to stop.
    void Stop();
    // The sound thread, as its last act.
    void Finish();
    // Whether the sound thread has finished, waiting at most within.
    bool Finished(Clock::duration within);

    void SetStatus(Status status);
    Status CurrentStatus() const { return status_.load(); }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    std::uint64_t posted_ = 0;
    std::uint64_t handled_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    std::atomic<Status> status_{Status::Opening};
};

}  // namespace torvella
