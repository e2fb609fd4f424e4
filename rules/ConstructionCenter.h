// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/GameEvents.h"
#include "rules/GameTimer.h"
#include "rules/ListBoxState.h"
#include "rules/Module1.h"
#include "rules/Picture.h"
#include "rules/ProgressTrack.h"

namespace torvella {

// The construction center: the list of buildings still to order, the selected building's
// picture and text, and the one construction that may run, growing its progress bar by the
// building's speed on every tick of MinBuild.
class ConstructionCenter {
  public:
    static constexpr int kBuildTickMs = 200;
    static constexpr float kTrackWidth = 5595.0F;

    // minBuild: the timer whose handler is MinBuild_Timer. events: where a construction
    // begun and completed is told.
    ConstructionCenter(Module1& module1, GameTimer& minBuild, GameEvents& events);

    // The stored building pictures, one per kind 1 to 7, in kind order: the window's, once
    // it is made.
    void HoldPictures(const std::array<Picture, 7>& buildingPictures);

    void ListBuild_Click();
    void EtiBuild_Click();
    void MinBuild_Timer();
    void Form_Activate();

    Picture ImgBuiding(std::int32_t kind) const;

    ListBoxState ListBuild;
    Picture ImgBuild;
    std::string EtiInfo;
    bool EtiBuildEnabled = true;
    ProgressTrack Progress{kTrackWidth};
    GameTimer& MinBuild;
    std::uint8_t BuildSpeed = 0;
    // The kind of the construction under way, which the saved game keeps.
    std::int32_t BuildKind = 0;

  private:
    void Complete();

    Module1& module1_;
    GameEvents& events_;
    std::array<Picture, 7> buildingPictures_{};
};

}  // namespace torvella
