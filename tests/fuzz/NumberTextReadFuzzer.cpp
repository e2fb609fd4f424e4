// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/NumberTextChecks.h"

// Any bytes as a figure's text, as a player's or a file's text may be.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    torvella::NumberTextChecks::CheckRead(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
