// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace torvella {

// Whether every face the windows name resolves to a font that draws the game's letters and
// digits, and the title's face the title's words in the language spoken; without one every screen
// would show no word at all.
class FontCheck {
  public:
    // Nothing when they all do; else the one line that names the Debian packages to install.
    // Needs the application and the stand-ins installed.
    static std::optional<std::string> Problem();
};

}  // namespace torvella
