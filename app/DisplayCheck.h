// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace torvella {

// Whether Qt will find a display, asked before QApplication exists: Qt aborts the program
// (status 134, a core file) when the platform it picks has no server to talk to.
class DisplayCheck {
  public:
    // Nothing when a display answers or the platform needs none (offscreen, minimal...);
    // else the one line that says so and how to give one. When only a Wayland compositor
    // answers and no platform is set, points Qt at it.
    static std::optional<std::string> Problem();

  private:
    static bool XServerAnswers();
    static bool WaylandAnswers();
};

}  // namespace torvella
