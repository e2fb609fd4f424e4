// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "desktop/WavCue.h"
#include "tests/CaseName.h"
#include "tests/desktop/TestWav.h"

namespace torvella {
namespace {

TEST(WavCueTest, ReadsTheSamplesOfACue) {
    // The extremes 32767 and -32768 check that each little-endian pair of bytes is read as a
    // signed 16-bit value.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const auto cue = WavCue::Read(tests::WavFile(samples));
    ASSERT_TRUE(cue.has_value());
    EXPECT_EQ(cue->SampleRate(), 48000);
    EXPECT_EQ(cue->Channels(), 1);
    EXPECT_EQ(cue->Samples(), samples);
}

TEST(WavCueTest, PassesOverChunksItDoesNotUse) {
    // Tone(250) at 48000 Hz gives 12000 samples, the 48000 / 4 expected below.
    QByteArray file = tests::WavFile(tests::Tone(250), 48000);
    // A LIST chunk of odd length, with its pad byte, between the format and the data.
    file.insert(36, QByteArray("LIST\x03\x00\x00\x00"
                               "abc\x00",
                               12));
    const auto cue = WavCue::Read(file);
    ASSERT_TRUE(cue.has_value());
    EXPECT_EQ(cue->Samples().size(), 48000U / 4);
}

// As OpenAL Soft's file output writes it.
TEST(WavCueTest, ReadsTheExtensibleFormatOfPcm) {
    QByteArray file = tests::WavFile({5, -5, 7});
    const QByteArray extension(
        "\x16\x00\x10\x00\x04\x00\x00\x00\x01\x00\x00\x00\x00\x00\x10\x00"
        "\x80\x00\x00\xaa\x00\x38\x9b\x71",
        24);
    // The fmt length at offset 16 grows from 16 to 40 (0x28) to cover the 24 bytes inserted at 36.
    // The format tag at 20 is replaced as well.
    file.replace(16, 4, QByteArray("\x28\x00\x00\x00", 4));
    file.replace(20, 2, QByteArray("\xfe\xff", 2));
    file.insert(36, extension);
    const auto cue = WavCue::Read(file);
    ASSERT_TRUE(cue.has_value());
    EXPECT_EQ(cue->Samples(), (std::vector<std::int16_t>{5, -5, 7}));
    // Byte 44 lies eight bytes into the inserted extension. Setting it to 3 is the case the
    // message calls floating point, extensible, and Read must refuse it.
    file[44] = '\x03';
    EXPECT_FALSE(WavCue::Read(file).has_value()) << "floating point, extensible";
}

TEST(WavCueTest, ReadsTwoChannels) {
    // Four samples over two channels make two frames. Samples returns them interleaved, just as
    // they were written.
    const auto cue = WavCue::Read(tests::WavFile({1, 2, 3, 4}, 22050, 2));
    ASSERT_TRUE(cue.has_value());
    EXPECT_EQ(cue->Channels(), 2);
    EXPECT_EQ(cue->SampleRate(), 22050);
    EXPECT_EQ(cue->Samples(), (std::vector<std::int16_t>{1, 2, 3, 4}));
}

struct BadWavCase {
    const char* what;
    std::function<QByteArray(QByteArray)> spoil;
};

class WavCueBadFileTest : public ::testing::TestWithParam<BadWavCase> {};

// Each of these would be noise, or a read past the end, if it were played.
TEST_P(WavCueBadFileTest, IsNoCue) {
    // Tone(10) gives 480 samples, or 960 data bytes after the 44-byte header. Every case below
    // spoils a copy of this 1004-byte file.
    const QByteArray good = tests::WavFile(tests::Tone(10));
    EXPECT_FALSE(WavCue::Read(GetParam().spoil(good)).has_value());
}

// Overwrites bytes.size() bytes in place on a copy, so the file keeps its length and every later
// offset stays where it was.
QByteArray SetAt(const QByteArray& file, int at, const QByteArray& bytes) {
    QByteArray spoiled = file;
    spoiled.replace(at, bytes.size(), bytes);
    return spoiled;
}

// The offsets follow WavFile's layout: 0 "RIFF", 8 "WAVE", 12 the first chunk id, 16 the fmt
// length, 20 the format tag, 22 the channels, 24 the rate, 34 the bits per sample, 40 the data
// length. "no samples" sets the data length to 0 and cuts the file to its 44 header bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, WavCueBadFileTest,
    ::testing::Values(
        BadWavCase{"empty", [](const QByteArray&) { return QByteArray(); }},
        BadWavCase{"no RIFF", [](const QByteArray& f) { return SetAt(f, 0, "RIFX"); }},
        BadWavCase{"no WAVE", [](const QByteArray& f) { return SetAt(f, 8, "AVI "); }},
        BadWavCase{"cut in the header", [](const QByteArray& f) { return f.left(30); }},
        BadWavCase{"data longer than the file", [](const QByteArray& f) { return f.left(100); }},
        BadWavCase{"a data chunk of 4 GB",
                   [](const QByteArray& f) { return SetAt(f, 40, QByteArray(4, '\xff')); }},
        BadWavCase{
            "a format chunk too short",
            [](const QByteArray& f) { return SetAt(f, 16, QByteArray("\x08\x00\x00\x00", 4)); }},
        BadWavCase{"floating point",
                   [](const QByteArray& f) { return SetAt(f, 20, QByteArray("\x03", 1)); }},
        BadWavCase{"8 bits",
                   [](const QByteArray& f) { return SetAt(f, 34, QByteArray("\x08", 1)); }},
        BadWavCase{"no channel",
                   [](const QByteArray& f) { return SetAt(f, 22, QByteArray("\x00", 1)); }},
        BadWavCase{"six channels",
                   [](const QByteArray& f) { return SetAt(f, 22, QByteArray("\x06", 1)); }},
        BadWavCase{"a rate of nought",
                   [](const QByteArray& f) { return SetAt(f, 24, QByteArray(4, '\0')); }},
        BadWavCase{"data before the format",
                   [](const QByteArray& f) { return SetAt(f, 12, "data"); }},
        BadWavCase{"no samples",
                   [](const QByteArray& f) { return SetAt(f, 40, QByteArray(4, '\0')).left(44); }}),
    tests::CaseName());

}  // namespace
}  // namespace torvella
