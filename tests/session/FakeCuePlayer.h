// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "desktop/CuePlayer.h"

namespace torvella {

// Hears what the game asks of its sound, one line a request: "payment 0.5", "loop ambience
// 0.25", "stop loop", "silence".
class FakeCuePlayer : public CuePlayer {
  public:
    void Play(const std::string& cue, float gain) override {
        asked.push_back(cue + " " + Gain(gain));
    }
    void Loop(const std::string& cue, float gain) override {
        asked.push_back("loop " + cue + " " + Gain(gain));
    }
    void StopLoop() override { asked.emplace_back("stop loop"); }
    void Silence() override { asked.emplace_back("silence"); }

    // The cues played, without the loop's requests.
    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        for (const std::string& line : asked) {
            if (line.rfind("loop ", 0) != 0 && line != "stop loop" && line != "silence") {
                played.push_back(line);
            }
        }
        return played;
    }

    std::vector<std::string> asked;

  private:
    static std::string Gain(float gain) {
        std::string text = std::to_string(gain);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

}  // namespace torvella
