// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/ConstructionCenter.h"
#include "rules/GameWorld.h"
#include "rules/Ledger.h"
#include "rules/MessageBox.h"
#include "rules/Module1.h"
#include "rules/Picture.h"
#include "rules/ResourceCenter.h"

namespace torvella {

// Real time from one income to the next at x1, the step the rules' tests pass time in.
inline constexpr std::int64_t kIncomeTick = Ledger::kIncomeTickMs;

class RecordingMessageBox : public MessageBox {
  public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A game of the rules alone, wired as the windows wire it: the bar loaded, both centers
// holding distinct stored pictures, and real time that moves only when Pass is called.
class RulesGame {
  public:
    static constexpr std::array<Picture, 7> kBuildingPictures = {
        Picture(11), Picture(12), Picture(13), Picture(14), Picture(15), Picture(16), Picture(17)};
    static constexpr std::array<Picture, 4> kResourcePictures = {Picture(21), Picture(22),
                                                                 Picture(23), Picture(24)};

    RulesGame() {
        world.LoadBar();
        construction.HoldPictures(kBuildingPictures);
        resource.HoldPictures(kResourcePictures);
    }
    RulesGame(const RulesGame&) = delete;
    RulesGame& operator=(const RulesGame&) = delete;

    // Real time moves on by realMs; every game timer that falls due meanwhile fires, one at a
    // time and in due order, as the program's event loop would fire them.
    void Pass(std::int64_t realMs) {
        Run(realMs, [] {});
    }
    // As Pass, and the game's listeners hear what each timer did once it has run, as the
    // program's event loop has them hear after every event.
    void Play(std::int64_t realMs) {
        Run(realMs, [this] { world.Events().Deliver(); });
    }
    // The game begins as NEW GAME or CONTINUE begins it, and its listeners hear so.
    void Start(bool continued) {
        world.TellStart(continued);
        world.Events().Deliver();
    }

    std::int64_t realNow = 0;
    RecordingMessageBox messageBox;
    GameWorld world{[this] { return realNow; }, messageBox};
    Ledger& ledger = world.GetLedger();
    Module1& module1 = world.GetModule1();
    ConstructionCenter& construction = world.Construction();
    ResourceCenter& resource = world.Resource();

  private:
    void Run(std::int64_t realMs, const std::function<void()>& afterEach) {
        const std::int64_t until = realNow + realMs;
        for (auto next = world.Clock().RealMsToNextDue(); next && realNow + *next <= until;
             next = world.Clock().RealMsToNextDue()) {
            realNow += *next;
            world.Clock().FireDue();
            afterEach();
        }
        realNow = until;
    }
};

}  // namespace torvella
