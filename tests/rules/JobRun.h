// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <functional>

#include "rules/GameTimer.h"

namespace torvella {

// What a timed job showed from its order to its completion: how many ticks it took and the
// widest fill on display between two ticks.
struct JobRun {
    int ticks = 0;
    float widestFill = 0.0F;

    // Fires the model's timer handler for as long as its timer stays enabled; afterTick sees
    // the number of each tick just fired.
    template <class Model>
    static JobRun ToCompletion(Model& model, void (Model::*handler)(), const GameTimer& timer,
                               const std::function<void(int tick)>& afterTick = {}) {
        JobRun run;
        while (timer.Enabled()) {
            (model.*handler)();
            ++run.ticks;
            if (model.Progress.SCurrentVisible) {
                run.widestFill = std::max(run.widestFill, model.Progress.SCurrentWidth);
            }
            if (afterTick) {
                afterTick(run.ticks);
            }
        }
        return run;
    }
};

}  // namespace torvella
