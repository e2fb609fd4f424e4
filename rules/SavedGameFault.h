// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace torvella {

// Why a saved game's contents cannot be played, in words with %1, %2... where its values go,
// so that a translation of the words takes the same values.
class SavedGameFault {
  public:
    SavedGameFault(const char* words, std::vector<std::string> values)
        : words_(words), values_(std::move(values)) {}

    // The words in English, as the rules wrote them.
    const char* Words() const { return words_; }
    // The words with their values in place.
    std::string Text() const { return Fill(words_); }
    // Other words for the same fault, a translation of Words(), with the values in place, in
    // one pass: a value that holds "%2" stays as it is.
    std::string Fill(const std::string& words) const;

  private:
    const char* words_;
    std::vector<std::string> values_;
};

}  // namespace torvella
