// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvella {

// The figures of the game live as texts; these read and write them.
class NumberText {
  public:
    // Skips blanks anywhere, stops at the first character that cannot continue a number,
    // and reads a text with no number as 0. The decimal point is always a full stop.
    static double Read(std::string_view text);

    // Plain digits with a leading minus sign when negative: no blank, no plus sign, no
    // separator and never an exponent.
    static std::string Write(double value);
    static std::string Write(std::int16_t value);
};

}  // namespace torvella
