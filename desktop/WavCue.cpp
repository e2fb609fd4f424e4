// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/WavCue.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace torvella {
namespace {

constexpr std::uint16_t kPcm = 1;
// The encoding is then named further on, where the extensible format's subformat begins.
constexpr std::uint16_t kExtensible = 0xFFFE;
// The extensible format's body is at least 40 bytes. Its subformat starts 24 bytes in, and its
// first two bytes hold the encoding.
constexpr std::size_t kExtensibleSize = 40;
constexpr std::size_t kSubformatAt = 24;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatSize = 16;
constexpr int kHighestRate = 192000;

// Little-endian, whatever the machine.
std::uint32_t WavLittleEndian(const QByteArray& bytes, std::size_t at, std::size_t width) {
    // The last byte is shifted in first. For example, bytes 0x10 0x27 at width 2 give 0x27 and
    // then (0x27 << 8) | 0x10 = 10000.
    std::uint32_t value = 0;
    for (std::size_t index = width; index > 0; --index) {
        value = (value << 8U) |
                static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(at + index - 1)]);
    }
    return value;
}

std::string_view WavTag(const QByteArray& bytes, std::size_t at) {
    // Reads four bytes from at unchecked, so the caller must know they are there: Read checks that
    // there are 12 bytes for the header and 8 bytes for each chunk header.
    return {bytes.constData() + at, 4};
}

struct WavFormat {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

WavFormat ReadFormat(const QByteArray& bytes, std::size_t at, std::size_t length) {
    auto encoding = static_cast<std::uint16_t>(WavLittleEndian(bytes, at, 2));
    if (encoding == kExtensible && length >= kExtensibleSize) {
        encoding = static_cast<std::uint16_t>(WavLittleEndian(bytes, at + kSubformatAt, 2));
    }
    // In the format body, the channels are at 2, the rate at 4 and the bits per sample at 14, all
    // inside the 16 bytes that Read demands.
    return {.encoding = encoding,
            .channels = static_cast<std::uint16_t>(WavLittleEndian(bytes, at + 2, 2)),
            .rate = WavLittleEndian(bytes, at + 4, 4),
            .bits = static_cast<std::uint16_t>(WavLittleEndian(bytes, at + 14, 2))};
}

// Only 16-bit PCM passes, in one or two channels, at a rate from 1 to 192000.
bool Playable(const WavFormat& format) {
    return format.encoding == kPcm && format.bits == kBitsPerSample &&
           (format.channels == 1 || format.channels == 2) && format.rate > 0 &&
           format.rate <= kHighestRate;
}

}  // namespace

WavCue::WavCue(int sampleRate, int channels, std::vector<std::int16_t> samples)
    : sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::optional<WavCue> WavCue::Read(const QByteArray& file) {
    const auto size = static_cast<std::size_t>(file.size());
    if (size < kRiffHeader || WavTag(file, 0) != "RIFF" || WavTag(file, 8) != "WAVE") {
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    // Position at never passes size (checked below), so size - at cannot wrap.
    for (std::size_t at = kRiffHeader; size - at >= kChunkHeader;) {
        const std::string_view tag = WavTag(file, at);
        const std::size_t length = WavLittleEndian(file, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // The length is compared with what is left, not added to body, so a huge length cannot
        // overflow the sum.
        if (length > size - body) {
            return std::nullopt;
        }
        if (tag == "fmt ") {
            if (length < kFormatSize) {
                return std::nullopt;
            }
            // A later format chunk replaces an earlier one. Only the last one before the data
            // counts.
            format = ReadFormat(file, body, length);
        } else if (tag == "data") {
            if (!format || !Playable(*format)) {
                return std::nullopt;
            }
            const std::size_t frame = std::size_t{2} * format->channels;
            // Only whole frames are kept. For example, stereo data of 10 bytes makes frames of 4
            // bytes: 10 / 4 = 2 frames, so 4 samples, and the last 2 bytes are ignored.
            std::vector<std::int16_t> samples(length / frame * format->channels);
            for (std::size_t index = 0; index < samples.size(); ++index) {
                samples[index] =
                    static_cast<std::int16_t>(WavLittleEndian(file, body + 2 * index, 2));
            }
            // Data too short for one frame is no cue.
            if (samples.empty()) {
                return std::nullopt;
            }
            return WavCue(static_cast<int>(format->rate), format->channels, std::move(samples));
        }
        // Chunks of an odd length are padded to an even one.
        at = body + length + (length % 2);
        if (at > size) {
            return std::nullopt;
        }
    }
    // A file with no data chunk is no cue.
    return std::nullopt;
}

}  // namespace torvella
