// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop/CuePlayer.h"
#include "desktop/SoundMailbox.h"

namespace torvella {

// The game's sound through OpenAL Soft, on a thread of its own: opening the device (which a
// sick sound server can hold up for seconds), loading the cues and playing them all happen
// there, so the game's thread never waits for any of it. After a while with nothing playing
// the device is paused and mixes nothing; a loop that plays (the sea's ambience) keeps it
// mixing for as long as it plays. No device, or one that fails or goes away, is one line on
// the standard error and a silent game.
class SoundEngine : public CuePlayer {
  public:
    using Status = SoundMailbox::Status;

    struct Options {
        // Nothing playing for this long pauses the device.
        std::chrono::milliseconds idle{2000};
        // How long the end waits for the sound thread before leaving it behind.
        std::chrono::milliseconds endWait{500};
        // Where the one line goes; empty: the standard error.
        std::function<void(const std::string&)> say;
    };

    // cues: the names of every cue to load. bytes: a cue's WAV file by its name, asked on
    // the sound thread.
    SoundEngine(std::vector<std::string> cues, std::function<QByteArray(const std::string&)> bytes,
                Options options);
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;
    // Never waits longer than the options' endWait: a sound thread stuck in the device is
    // left to the end of the process.
    ~SoundEngine() override;

    // OpenAL Soft's own lines on the standard error, and those of ALSA's library on a machine
    // without a sound card, would say again what the game says in one. Sets OpenAL Soft's
    // level, so to call before the program starts any thread; the sound thread quiets ALSA
    // as it starts. A player who sets OpenAL Soft's level hears from both.
    static void QuietLibraryLog();

    void Play(const std::string& cue, float gain) override;
    void Loop(const std::string& cue, float gain) override;
    void StopLoop() override;
    void Silence() override;

    Status CurrentStatus() const { return mailbox_->CurrentStatus(); }
    // Whether the sound thread has done everything asked of it so far, waiting at most within.
    bool Settled(std::chrono::milliseconds within) const { return mailbox_->Settled(within); }

  private:
    void Post(SoundMailbox::Request::Kind kind, const std::string& cue, float gain);

    std::shared_ptr<SoundMailbox> mailbox_;
    std::chrono::milliseconds endWait_;
    std::thread thread_;
};

}  // namespace torvella
