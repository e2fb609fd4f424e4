// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvella {

// A sound cue as a RIFF WAVE file holds it: 16-bit PCM, one or two channels, in the plain or
// the extensible format. Anything else
// (another encoding, a chunk that runs past the end, no samples) is no cue: it plays as
// silence rather than as noise.
class WavCue {
  public:
    static std::optional<WavCue> Read(const QByteArray& file);

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Interleaved, channel by channel.
    const std::vector<std::int16_t>& Samples() const { return samples_; }

  private:
    WavCue(int sampleRate, int channels, std::vector<std::int16_t> samples);

    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace torvella
