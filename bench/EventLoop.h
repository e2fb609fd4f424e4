// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace torvella::bench {

// Runs the application's event loop from code that plays a script, so that timers and
// paints go on between its steps.
class EventLoop {
  public:
    static void RunFor(int milliseconds);
    // Runs until done() holds, checked every few milliseconds, or the time is up; tells
    // whether done() held.
    static bool RunUntil(const std::function<bool()>& done, int timeoutMs);
};

}  // namespace torvella::bench
