// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torvella {

// What a list box holds: its lines with their item data, the selected index (-1 for
// none) and whether the player may change the selection.
class ListBoxState {
  public:
    struct Line {
        std::string Text;
        std::int32_t ItemData;
        friend bool operator==(const Line&, const Line&) = default;
    };

    std::vector<Line> Lines;
    std::int16_t ListIndex = -1;
    bool Enabled = true;

    const Line& Selected() const;
    // Removes the selected line; the lines after it move up and nothing is selected.
    void RemoveSelected();
};

}  // namespace torvella
