// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace torvella::tests {

// A WAVE file as the game's cues are written: 16-bit PCM, mono unless told.
inline QByteArray WavFile(const std::vector<std::int16_t>& samples, int rate = 48000,
                          int channels = 1) {
    const auto appendLe = [](QByteArray& out, std::uint32_t value, int width) {
        for (int byte = 0; byte < width; ++byte) {
            out.append(static_cast<char>((value >> (8 * byte)) & 0xFFU));
        }
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray file("RIFF");
    appendLe(file, 36 + dataSize, 4);
    file.append("WAVEfmt ");
    appendLe(file, 16, 4);
    appendLe(file, 1, 2);
    appendLe(file, static_cast<std::uint32_t>(channels), 2);
    appendLe(file, static_cast<std::uint32_t>(rate), 4);
    appendLe(file, static_cast<std::uint32_t>(rate * channels * 2), 4);
    appendLe(file, static_cast<std::uint32_t>(channels * 2), 2);
    appendLe(file, 16, 2);
    file.append("data");
    appendLe(file, dataSize, 4);
    for (const std::int16_t sample : samples) {
        appendLe(file, static_cast<std::uint16_t>(sample), 2);
    }
    return file;
}

// A steady tone, loud enough to be heard at a quarter of its gain.
inline std::vector<std::int16_t> Tone(int milliseconds, double hertz = 440.0, int rate = 48000) {
    constexpr double kAmplitude = 16000.0;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate) *
                                      static_cast<std::size_t>(milliseconds) / 1000);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<std::int16_t>(
            kAmplitude * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(index) /
                                  static_cast<double>(rate)));
    }
    return samples;
}

}  // namespace torvella::tests
