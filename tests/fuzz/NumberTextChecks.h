// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvella {

// What the number texts promise for any input; a broken promise aborts, which libFuzzer
// keeps as a crash and the corpus replay reports as a failed test.
class NumberTextChecks {
  public:
    // A text of any bytes reads as a finite value, the same with its blanks taken out and
    // the same as the C library reads it where both read numbers alike, and that value
    // survives writing and reading again.
    static void CheckRead(std::string_view text);

    // A finite value is written as plain digits that read back as the very same value
    // (minus zero comes back as zero, which compares equal).
    static void CheckWritten(double value);
    static void CheckWritten(std::int16_t value);

  private:
    static void CheckAgainstLibrary(std::string_view text, double value);
    static bool IsPlainDigits(std::string_view text);
    [[noreturn]] static void Fail(const std::string& what, std::string_view input);
};

}  // namespace torvella
