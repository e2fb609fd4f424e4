// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/SavedGameFault.h"

namespace torvella {

std::string SavedGameFault::Fill(const std::string& words) const {
    std::string filled;
    for (std::size_t at = 0; at < words.size(); ++at) {
        // Only %1 to %9 count as placeholders, one digit each, so "%10" is %1 followed by a
        // literal "0".
        const bool placeholder = words[at] == '%' && at + 1 < words.size() &&
                                 words[at + 1] >= '1' && words[at + 1] <= '9';
        const auto index = placeholder ? static_cast<std::size_t>(words[at + 1] - '1') : 0;
        // A placeholder with no value at its index is copied as written, and so is a "%" not
        // followed by a digit.
        if (placeholder && index < values_.size()) {
            filled += values_[index];
            // This skips the digit already used; for example, "%2 ms" with values {"a", "b"} gives
            // "b ms".
            ++at;
        } else {
            filled += words[at];
        }
    }
    return filled;
}

}  // namespace torvella
