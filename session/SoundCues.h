// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/CuePlayer.h"
#include "desktop/GameSettings.h"
#include "rules/GameEvents.h"
#include "rules/GameWorld.h"

namespace torvella {

namespace forms {
class Runtime;
}

// What the player hears of the game: a cue for each payment, construction begun or completed,
// clown-fish order completed, income, pause and resume, and a press on a control that acted;
// and, when the player wants it, the sea. Every cue goes with something the screen shows:
// sound is never the only sign of anything. A paused game is silent but for its pause and its
// resume, and so is a game whose window is left while the player wants it muted then.
class SoundCues {
  public:
    // The same cue asked again within this much real time is heard once.
    static constexpr std::int64_t kSameCueMs = 20;

    // Every cue the game plays, by the names of their files.
    static std::vector<std::string> Cues();

    // windowActive: whether a window of the game is the one the player is in. now: real time,
    // in milliseconds.
    SoundCues(GameWorld& world, forms::Runtime& runtime, const GameSettings& settings,
              CuePlayer& player, std::function<bool()> windowActive,
              std::function<std::int64_t()> now);
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;
    ~SoundCues();

    // To run after a change of the sound's settings or of the window the player is in.
    void Refresh();

  private:
    void Heard(const GameEvent& event);
    void Pressed(bool changed);
    void Cue(const std::string& cue);
    bool Audible() const;
    float Gain(GameSettings::Volume volume) const;

    GameWorld& world_;
    forms::Runtime& runtime_;
    const GameSettings& settings_;
    CuePlayer& player_;
    std::function<bool()> windowActive_;
    std::function<std::int64_t()> now_;
    std::map<std::string, std::int64_t> lastPlayed_;
    // A payment heard since the last press: its cue stands for the press that made it.
    bool paidSincePress_ = false;
    GameEvents::Subscription listening_;
};

}  // namespace torvella
