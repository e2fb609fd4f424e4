// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Checked.h"

#include <cmath>
#include <limits>

#include "rules/RuntimeError.h"

namespace torvella {

// At 255 the counter is left as it is and Overflow is raised instead of wrapping to 0.
void Checked::Increment(std::uint8_t& counter) {
    if (counter == std::numeric_limits<std::uint8_t>::max()) {
        throw RuntimeError(RuntimeError::Code::Overflow);
    }
    ++counter;
}

// Hands the index back unchanged so it can sit inside a subscript; with size 0 every index is
// rejected.
std::size_t Checked::Index(std::size_t index, std::size_t size) {
    if (index >= size) {
        throw RuntimeError(RuntimeError::Code::SubscriptOutOfRange);
    }
    return index;
}

// NaN and both infinities raise a fault; any finite value passes through unchanged.
double Checked::Finite(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(RuntimeError::Code::FloatingPointFault);
    }
    return value;
}

float Checked::Finite(float value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(RuntimeError::Code::FloatingPointFault);
    }
    return value;
}

}  // namespace torvella
