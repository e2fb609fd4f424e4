// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <QByteArray>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/SoundMailbox.h"

namespace torvella {

// The OpenAL side of the game's sound, used by the sound thread alone: the device, the
// buffers of the cues, a few sources that let cues overlap and one for the loop. A device
// that cannot be opened, or that goes away in play, is said once and leaves the game silent.
class SoundDevice {
  public:
    using Clock = SoundMailbox::Clock;
    using Say = std::function<void(const std::string& line)>;

    // idle: how long the device mixes with nothing playing before it is paused.
    SoundDevice(Say say, Clock::duration idle);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // false, and said, when there is no device to play on.
    bool Open();
    // A cue whose bytes are no WAV of ours is left out, and plays as silence.
    void Load(const std::vector<std::string>& cues,
              const std::function<QByteArray(const std::string&)>& bytes);
    void Handle(const SoundMailbox::Request& request);
    // Pauses the device that has been idle long enough, and notices one that has gone.
    void Watch();
    bool Gone() const { return gone_; }
    bool Paused() const { return paused_; }

  private:
    static constexpr std::size_t kVoices = 6;

    void Play(const std::string& cue, float gain);
    void Loop(const std::string& cue, float gain);
    void StopLoop();
    void Silence();
    ALuint FreeVoice();
    bool Playing(ALuint source) const;
    bool AnyPlaying() const;
    void Wake();
    void Fail(const std::string& line);
    void Close();

    Say say_;
    Clock::duration idle_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    bool watchesConnection_ = false;
    std::map<std::string, ALuint> buffers_;
    std::array<ALuint, kVoices> voices_{};
    std::array<Clock::time_point, kVoices> started_{};
    ALuint loop_ = 0;
    std::string looping_;
    Clock::time_point lastHeard_;
    bool paused_ = false;
    bool gone_ = false;
};

}  // namespace torvella
