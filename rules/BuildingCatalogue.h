// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace torvella {

// The seven kinds of building, numbered 1 to 7.
class BuildingCatalogue {
  public:
    struct Building {
        std::string Name;
        std::string Description;
        std::array<std::int16_t, 4> Price;  // SEA WEED, GLASS FISH, CORAL, SEASHELL
        std::uint8_t Speed;                 // fill growth per tick, twips
    };

    static constexpr std::int32_t kFirstKind = 1;
    static constexpr std::int32_t kLastKind = 7;

    static const Building& Kind(std::int32_t kind);
    // The name, character 13, then the description.
    static std::string InfoText(std::int32_t kind);
};

}  // namespace torvella
