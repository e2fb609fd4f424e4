// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace torvella::tests {

// A cue's WAV file read back the way a player reads it: little-endian header fields at their
// places in the 44-byte header, and the 16-bit samples after it.
struct CueWave {
    static constexpr std::size_t kHeaderSize = 44;
    static constexpr double kSampleRate = 48000.0;
    static constexpr double kFullScale = 32767.0;

    std::vector<std::uint8_t> bytes;

    std::string Tag(std::size_t at) const {
        std::string tag;
        for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i) {
            tag += static_cast<char>(bytes[i]);
        }
        return tag;
    }

    std::uint32_t Number16(std::size_t at) const {
        return bytes.size() < at + 2
                   ? 0U
                   : bytes[at] | (static_cast<std::uint32_t>(bytes[at + 1]) << 8U);
    }

    std::uint32_t Number32(std::size_t at) const {
        return Number16(at) | (Number16(at + 2) << 16U);
    }

    std::vector<std::int16_t> Samples() const {
        std::vector<std::int16_t> samples;
        for (std::size_t at = kHeaderSize; at + 1 < bytes.size(); at += 2) {
            samples.push_back(static_cast<std::int16_t>(Number16(at)));
        }
        return samples;
    }

    double Seconds() const {
        const std::size_t data = bytes.size() < kHeaderSize ? 0 : bytes.size() - kHeaderSize;
        return static_cast<double>(data) / 2.0 / kSampleRate;
    }
};

}  // namespace torvella::tests
