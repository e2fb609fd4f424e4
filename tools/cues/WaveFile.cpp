// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/WaveFile.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "cues/Track.h"

namespace torvella::cues {

namespace {

// A format tag of 1 marks plain integer PCM.
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
// One channel of 16 bits gives 2 bytes per frame.
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
// 16 bytes cover the PCM fields: format, channels, rate, byte rate, block alignment and bits per
// sample.
constexpr std::uint32_t kFmtChunkSize = 16;

void appendTag(std::vector<std::uint8_t>& bytes, std::string_view fourCharacters) {
    for (const char character : fourCharacters) {
        bytes.push_back(static_cast<std::uint8_t>(character));
    }
}

// RIFF numbers are little-endian whatever the machine.
void appendNumber16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    // The low byte goes first, then the high byte.
    bytes.push_back(static_cast<std::uint8_t>(value >> 8U));
}

void appendNumber32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    // The low half goes first, so the four bytes run from least to most significant.
    appendNumber16(bytes, static_cast<std::uint16_t>(value & 0xFFFFU));
    appendNumber16(bytes, static_cast<std::uint16_t>(value >> 16U));
}

}  // namespace

std::vector<std::uint8_t> WaveFile::Encode(const std::vector<std::int16_t>& samples) {
    // The largest data size that still lets the whole file fit a 32-bit count.
    constexpr std::size_t kLargestData = std::numeric_limits<std::uint32_t>::max() - kHeaderSize;
    // Divides the limit rather than multiplying the count, so the check itself cannot overflow.
    if (samples.size() > kLargestData / kBytesPerFrame) {
        throw std::length_error("too many samples for a WAV file");
    }
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerFrame);
    std::vector<std::uint8_t> bytes;
    // The reservation is exactly the final size: the 44 header bytes plus 2 bytes per sample.
    bytes.reserve(kHeaderSize + dataSize);
    appendTag(bytes, "RIFF");
    // RIFF's size counts everything after its own tag and size field, 8 bytes, so it is 36 +
    // dataSize.
    appendNumber32(bytes, static_cast<std::uint32_t>(kHeaderSize - 8) + dataSize);
    appendTag(bytes, "WAVE");
    appendTag(bytes, "fmt ");
    appendNumber32(bytes, kFmtChunkSize);
    appendNumber16(bytes, kPcmFormat);
    appendNumber16(bytes, kChannels);
    appendNumber32(bytes, static_cast<std::uint32_t>(Track::kSampleRate));
    // The byte rate is 48000 × 2 = 96000.
    appendNumber32(bytes, static_cast<std::uint32_t>(Track::kSampleRate) * kBytesPerFrame);
    appendNumber16(bytes, kBytesPerFrame);
    appendNumber16(bytes, kBitsPerSample);
    appendTag(bytes, "data");
    appendNumber32(bytes, dataSize);
    for (const std::int16_t sample : samples) {
        // The cast keeps the two's-complement bits: −1 becomes 0xFFFF and is written as FF FF.
        appendNumber16(bytes, static_cast<std::uint16_t>(sample));
    }
    return bytes;
}

}  // namespace torvella::cues
