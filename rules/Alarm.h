// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace torvella {

// What the game's time is driven by: real time, and one alarm that rings once when set. A
// precise timer of the event loop in the program, a count moved by hand in tests, so that a
// whole session runs in milliseconds.
class Alarm {
  public:
    virtual ~Alarm();

    // Real milliseconds since the alarm was made; never goes back.
    virtual std::int64_t Now() const = 0;
    // Rings once, milliseconds from now; setting it again replaces the earlier setting.
    virtual void Set(std::int64_t milliseconds) = 0;
    virtual void Silence() = 0;

    // What a ring runs; it may set the alarm again or silence it.
    void OnRing(std::function<void()> ring);

  protected:
    Alarm() = default;
    Alarm(const Alarm&) = default;
    Alarm& operator=(const Alarm&) = default;

    void Ring() const;

  private:
    std::function<void()> ring_;
};

}  // namespace torvella
