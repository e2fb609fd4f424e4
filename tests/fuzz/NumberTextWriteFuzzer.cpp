// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tests/fuzz/NumberTextChecks.h"

// The input, eight bytes at a time, as the bits of the doubles the game may write, and its
// first two bytes as a sixteen-bit value: every bit pattern is reachable, subnormals and the
// largest doubles included.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(std::int16_t)) {
        std::int16_t small = 0;
        std::memcpy(&small, data, sizeof small);
        torvella::NumberTextChecks::CheckWritten(small);
    }
    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data + at, sizeof value);
        torvella::NumberTextChecks::CheckWritten(value);
    }
    return 0;
}
