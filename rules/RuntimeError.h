// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace torvella {

// A fault that ends the program with the runtime's message: an overflow of a checked
// counter, an index outside its array, or a floating-point fault. Play never reaches one;
// the checks are there so that a wrong value stops the game instead of corrupting it.
class RuntimeError : public std::runtime_error {
  public:
    enum class Code { Overflow = 6, SubscriptOutOfRange = 9, FloatingPointFault = 16 };

    explicit RuntimeError(Code code);

    Code code() const { return code_; }

  private:
    Code code_;
};

}  // namespace torvella
