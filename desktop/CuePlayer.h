// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace torvella {

// What plays the game's cues, named as their files are ("payment", "ambience"). Nothing here
// waits for the sound: a cue that cannot play is silence. gain: 0 for silence to 1 for the
// cue as it was made.
class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    // Plays the cue once, over whatever else plays.
    virtual void Play(const std::string& cue, float gain) = 0;
    // Plays the cue over and over, alone of its kind; asked again for the cue that loops, it
    // takes the new gain and goes on from where it was.
    virtual void Loop(const std::string& cue, float gain) = 0;
    // Holds the loop where it is, for a later Loop to go on from there.
    virtual void StopLoop() = 0;
    // Stops every cue that plays, the loop included.
    virtual void Silence() = 0;

  protected:
    CuePlayer() = default;
    CuePlayer(const CuePlayer&) = default;
    CuePlayer& operator=(const CuePlayer&) = default;
};

}  // namespace torvella
