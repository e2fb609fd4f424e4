// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/ForTranslation.h"
#include "rules/GameEvents.h"
#include "rules/GameTimer.h"
#include "rules/Ledger.h"
#include "rules/MessageBox.h"
#include "rules/Module1.h"
#include "rules/Picture.h"
#include "rules/ProgressTrack.h"

namespace torvella {

// The resource center: the choice of a resource and the clown-fish order that raises its
// income by its income step when its progress bar is full, 107 ticks of MinAnemon later.
class ResourceCenter {
  public:
    static constexpr int kOrderTickMs = 200;
    static constexpr float kTrackWidth = 3200.0F;
    static constexpr float kGrowth = 30.0F;
    static constexpr std::array<std::int16_t, 4> kClownFishPrice = {50, 100, 0, 0};
    static constexpr const char* kNothingChosen =
        ForTranslation("MessageBox", "PLEASE SELECT DESIRED RESSOURCE");

    // minAnemon: the timer whose handler is MinAnemon_Timer. events: where an order placed and
    // an income raised are told.
    ResourceCenter(Ledger& ledger, Module1& module1, MessageBox& messageBox, GameTimer& minAnemon,
                   GameEvents& events);

    // The stored resource pictures, one per resource index: the window's, once it is made.
    void HoldPictures(const std::array<Picture, Ledger::kResources>& resourcePictures);

    void Label1_Click(std::int16_t Index);
    void ImgAnemon_MouseMove();
    void Form_MouseMove();
    void ImgAnemon_Click();
    void EtiAnemon_Click();
    void MinAnemon_Timer();

    static std::string InfoText(std::size_t resource);
    Picture ImgRessource(std::size_t resource) const;
    std::uint8_t MatchIndex() const { return matchIndex_; }

    Picture ImgRess;
    std::string EtiInfo;
    std::uint8_t RessSel = 0;
    GameTimer& MinAnemon;
    bool EtiAnemonEnabled = true;
    bool ImgAnemonEnabled = true;
    ProgressTrack Progress{kTrackWidth};

  private:
    void ShowClownFishPrice();
    void PlaceOrder();
    void Complete();

    Ledger& ledger_;
    Module1& module1_;
    MessageBox& messageBox_;
    GameEvents& events_;
    std::array<Picture, Ledger::kResources> resourcePictures_{};
    std::uint8_t matchIndex_ = 0;
};

}  // namespace torvella
