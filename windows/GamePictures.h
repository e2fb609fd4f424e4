// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "forms/Runtime.h"

namespace torvella {

// The pictures that the windows hold, by their names in the game's resource.
class GamePictures {
  public:
    static constexpr const char* kConsCenter = "overview-cons-center.jpg";
    static constexpr const char* kRessCenter = "overview-ress-center.jpg";
    static constexpr const char* kAnemon = "ressource-anemon.jpg";
    static constexpr std::array<const char*, 4> kResources = {
        "ressource-ress-0.jpg", "ressource-ress-1.jpg", "ressource-ress-2.jpg",
        "ressource-ress-3.jpg"};
    // By building kind 1 to 7.
    static constexpr std::array<const char*, 7> kBuildings = {
        "construction-building-1.jpg", "construction-building-2.jpg", "construction-building-3.jpg",
        "construction-building-4.jpg", "construction-building-5.jpg", "construction-building-6.jpg",
        "construction-building-7.jpg"};

    static std::uint32_t Load(forms::Runtime& runtime, const char* name);
};

}  // namespace torvella
