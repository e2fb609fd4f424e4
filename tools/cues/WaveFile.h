// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace torvella::cues {

// The bytes of a WAV file: 16-bit PCM, one channel at the cues' rate. Only the 'fmt ' and
// 'data' chunks, no metadata, so the same samples make the same bytes on every build.
class WaveFile {
  public:
    // The RIFF, 'fmt ' and 'data' headers before the first sample.
    static constexpr std::size_t kHeaderSize = 44;

    // Throws std::length_error for more samples than a RIFF file's 32-bit sizes can count.
    static std::vector<std::uint8_t> Encode(const std::vector<std::int16_t>& samples);
};

}  // namespace torvella::cues
