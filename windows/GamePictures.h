// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "assets/GameArt.h"
#include "forms/Runtime.h"

namespace torvella {

// The pictures that the windows hold, loaded from the game's resource.
class GamePictures {
  public:
    static constexpr const GameArt::Picture& kConsCenter = GameArt::kConsCenter;
    static constexpr const GameArt::Picture& kRessCenter = GameArt::kRessCenter;
    static constexpr const GameArt::Picture& kRessCenterScreen = GameArt::kRessCenterScreen;
    static constexpr const GameArt::Picture& kAnemon = GameArt::kAnemon;
    // By resource 0 to 3.
    static constexpr const auto& kResources = GameArt::kResources;
    // By building kind 1 to 7.
    static constexpr const auto& kBuildings = GameArt::kBuildings;

    static std::uint32_t Load(forms::Runtime& runtime, const GameArt::Picture& picture);
};

}  // namespace torvella
