// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SoundCues.h"

#include <utility>

#include "assets/GameSounds.h"
#include "forms/Runtime.h"
#include "rules/BuildingCatalogue.h"

namespace torvella {
namespace {

// A cue is named as its file is, without the ".wav".
std::string NameOf(const GameSound& sound) {
    const std::string file = sound.fileName;
    // Cut at the last dot: sea.wav gives sea. A name without a dot is kept whole, as rfind gives
    // npos.
    return file.substr(0, file.rfind('.'));
}

// Volumes are kept as percents: 50 gives a gain of 0.5.
constexpr float kPercent = 100.0F;

// Each kind of building the game sells is heard as its own; any other, as none.
std::string BuiltCue(const std::string& building) {
    // Kinds are tried from the first to the last, both included; a kind with no sound of its own
    // gives no cue.
    for (std::int32_t kind = BuildingCatalogue::kFirstKind; kind <= BuildingCatalogue::kLastKind;
         ++kind) {
        if (BuildingCatalogue::Kind(kind).Name == building) {
            const GameSound* sound = GameSounds::Built(kind);
            return sound != nullptr ? NameOf(*sound) : std::string();
        }
    }
    return {};
}

// The start, the end and a change of speed show themselves; an order placed is heard as its
// payment.
std::string CueOf(const GameEvent& event) {
    if (event.Is<GameEvent::Paid>()) {
        return NameOf(GameSounds::kPayment);
    }
    if (event.Is<GameEvent::ConstructionBegun>()) {
        return NameOf(GameSounds::kConstructionBegun);
    }
    if (const auto* built = event.As<GameEvent::ConstructionCompleted>()) {
        return BuiltCue(built->building);
    }
    if (event.Is<GameEvent::IncomeRaised>()) {
        return NameOf(GameSounds::kOrderCompleted);
    }
    if (event.Is<GameEvent::IncomeTick>()) {
        return NameOf(GameSounds::kIncomeTick);
    }
    if (event.Is<GameEvent::Paused>()) {
        return NameOf(GameSounds::kPause);
    }
    if (event.Is<GameEvent::Resumed>()) {
        return NameOf(GameSounds::kResume);
    }
    // Any other event has no cue; the empty name stands for none.
    return {};
}

}  // namespace

std::vector<std::string> SoundCues::Cues() {
    std::vector<std::string> cues;
    for (const GameSound& sound : GameSounds::Sounds()) {
        cues.push_back(NameOf(sound));
    }
    return cues;
}

SoundCues::SoundCues(GameWorld& world, forms::Runtime& runtime, const GameSettings& settings,
                     CuePlayer& player, std::function<bool()> windowActive,
                     std::function<std::int64_t()> now)
    : world_(world),
      runtime_(runtime),
      settings_(settings),
      player_(player),
      windowActive_(std::move(windowActive)),
      now_(std::move(now)),
      listening_(world.Events().Subscribe([this](const GameEvent& event) { Heard(event); })) {
    // The lambda holds this, so the destructor clears the listener.
    runtime_.SetClickListener([this](bool changed) { Pressed(changed); });
    // At once, so the sea starts or stays silent as the settings say from the first.
    Refresh();
}

SoundCues::~SoundCues() {
    runtime_.SetClickListener({});
}

void SoundCues::Refresh() {
    if (!settings_.On(GameSettings::Switch::SoundOn)) {
        player_.Silence();
        return;
    }
    // The sea loops only while audible, wanted and the game runs.
    if (Audible() && settings_.On(GameSettings::Switch::SeaAmbience) && !world_.Paused()) {
        player_.Loop(NameOf(GameSounds::kAmbience), Gain(GameSettings::Volume::Ambience));
    } else {
        player_.StopLoop();
    }
}

void SoundCues::Heard(const GameEvent& event) {
    const bool pauseOrResume = event.Is<GameEvent::Paused>() || event.Is<GameEvent::Resumed>();
    if (event.Is<GameEvent::Paid>()) {
        // Set before the cue is played, for the next press to find.
        paidSincePress_ = true;
    }
    const std::string cue = CueOf(event);
    // A paused game lets only its pause and resume through.
    if (!cue.empty() && (pauseOrResume || !world_.Paused())) {
        Cue(cue);
    }
    // Pause, resume and start change whether the sea should loop.
    if (pauseOrResume || event.Is<GameEvent::Started>()) {
        Refresh();
    }
}

void SoundCues::Pressed(bool changed) {
    // The flag is read and cleared at each press, so one payment silences one press; a press that
    // changed nothing is never heard.
    const bool paid = std::exchange(paidSincePress_, false);
    if (changed && !paid && !world_.Paused()) {
        Cue(NameOf(GameSounds::kPress));
    }
}

void SoundCues::Cue(const std::string& cue) {
    if (!Audible()) {
        return;
    }
    const std::int64_t now = now_();
    const auto last = lastPlayed_.find(cue);
    // Per cue: with the same cue at 1000 ms and 1015 ms, the second is dropped, as 15 < 20. The
    // time is kept only when played, so one at 1020 ms is heard.
    if (last != lastPlayed_.end() && now - last->second < kSameCueMs) {
        return;
    }
    lastPlayed_[cue] = now;
    player_.Play(cue, Gain(GameSettings::Volume::Effects));
}

bool SoundCues::Audible() const {
    // Heard when the sound is on, unless muting when inactive is wanted and no game window is
    // active.
    return settings_.On(GameSettings::Switch::SoundOn) &&
           !(settings_.On(GameSettings::Switch::MuteWhenInactive) && !windowActive_());
}

float SoundCues::Gain(GameSettings::Volume volume) const {
    return static_cast<float>(settings_.VolumeOf(volume)) / kPercent;
}

}  // namespace torvella
