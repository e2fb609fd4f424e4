// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cue synthesizer writes every sound of the game's list (assets/GameSounds.h) at each
// build. A player expects plain 16-bit PCM, mono, at 48 kHz; a cue that clips, clicks at either
// end, drags on or sounds like another one is heard at once in the game, and a cue whose bytes
// change from run to run rebuilds the game for nothing. The ambience is looped, so any step at
// its loop point clicks once a minute for as long as the game runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/GameSounds.h"
#include "cues/Cues.h"
#include "rules/SavedGame.h"
#include "tests/CaseName.h"
#include "tests/tools/cues/CueWave.h"

namespace torvella {

// Failures and the case list name a sound by its file.
void PrintTo(const GameSound& sound, std::ostream* out) {
    *out << sound.fileName;
}

}  // namespace torvella

namespace {

using torvella::GameSound;
using torvella::GameSounds;
using torvella::cues::Cues;
using torvella::tests::CaseName;
using torvella::tests::CueWave;

// -1 dBFS.
const double kLoudestAllowed = CueWave::kFullScale * std::pow(10.0, -1.0 / 20.0);
// Above this a first or last sample clicks.
constexpr double kSilenceAtTheEdges = 0.01 * CueWave::kFullScale;
// Two cues whose samples correlate this much sound alike.
constexpr double kAlike = 0.8;

// ctest runs each case in a process of its own, so each makes only the cues it looks at: the
// ambience takes far the longest.
const CueWave& cueOf(const GameSound& sound) {
    static std::map<std::string, CueWave> made;
    auto [found, isNew] = made.try_emplace(sound.fileName);
    if (isNew) {
        found->second.bytes = Cues::WaveOf(sound);
    }
    return found->second;
}

bool isAmbience(const GameSound& sound) {
    return std::string_view(sound.fileName) == GameSounds::kAmbience.fileName;
}

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

double rootMeanSquareOf(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Over the length of the shorter cue, from their starts: 1 for the same sound, near 0 for
// unrelated ones.
double correlationOf(const std::vector<std::int16_t>& first,
                     const std::vector<std::int16_t>& second) {
    const std::size_t length = std::min(first.size(), second.size());
    double product = 0.0;
    double firstPower = 0.0;
    double secondPower = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        product += static_cast<double>(first[i]) * second[i];
        firstPower += static_cast<double>(first[i]) * first[i];
        secondPower += static_cast<double>(second[i]) * second[i];
    }
    return std::abs(product) / std::sqrt(firstPower * secondPower);
}

// Upward zero crossings per second between two times: the pitch of a tone without strong
// overtones.
double pitchBetween(const std::vector<std::int16_t>& samples, double from, double to) {
    const auto first = static_cast<std::size_t>(from * CueWave::kSampleRate);
    const auto last = static_cast<std::size_t>(to * CueWave::kSampleRate);
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            ++crossings;
        }
    }
    return crossings / (to - from);
}

// The size below which 99 of 100 values lie.
double percentile99(std::vector<double> values) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

class CuesTest : public testing::TestWithParam<GameSound> {};

TEST_P(CuesTest, IsMonoSixteenBitPcmAt48KHzWithNoChunkButItsFormatAndSamples) {
    const CueWave& cue = cueOf(GetParam());
    ASSERT_GT(cue.bytes.size(), CueWave::kHeaderSize);
    const auto size = static_cast<std::uint32_t>(cue.bytes.size());
    struct HeaderTag {
        std::size_t at;
        const char* expected;
    };
    for (const HeaderTag& tag : {HeaderTag{0, "RIFF"}, HeaderTag{8, "WAVE"}, HeaderTag{12, "fmt "},
                                 HeaderTag{36, "data"}}) {
        EXPECT_EQ(cue.Tag(tag.at), tag.expected) << "at byte " << tag.at;
    }
    struct HeaderNumber {
        const char* what;
        std::size_t at;
        bool wide;
        std::uint32_t expected;
    };
    const std::array<HeaderNumber, 9> numbers{{
        {"the RIFF size, all after it", 4, true, size - 8},
        {"the 'fmt ' chunk's size", 16, true, 16},
        {"the format, 1 for PCM", 20, false, 1},
        {"the channels", 22, false, 1},
        {"the sample rate", 24, true, 48000},
        {"the bytes per second", 28, true, 96000},
        {"the bytes per frame", 32, false, 2},
        {"the bits per sample", 34, false, 16},
        {"the 'data' size, all after it", 40, true, size - 44},
    }};
    for (const HeaderNumber& number : numbers) {
        EXPECT_EQ(number.wide ? cue.Number32(number.at) : cue.Number16(number.at), number.expected)
            << number.what;
    }
    EXPECT_EQ(size % 2, 0U) << "a 16-bit sample cut in half";
}

TEST_P(CuesTest, LastsAFractionOfASecondOrIfTheAmbienceAboutAMinute) {
    const double seconds = cueOf(GetParam()).Seconds();
    if (isAmbience(GetParam())) {
        EXPECT_GE(seconds, 55.0);
        EXPECT_LE(seconds, 65.0);
    } else {
        EXPECT_GE(seconds, 0.05);
        EXPECT_LT(seconds, 1.0);
    }
}

TEST_P(CuesTest, PeaksAtOneDecibelBelowFullScaleOrLowerYetIsHeard) {
    const int peak = peakOf(cueOf(GetParam()).Samples());
    EXPECT_LE(peak, kLoudestAllowed);
    EXPECT_GE(peak, 0.1 * CueWave::kFullScale);
}

TEST_P(CuesTest, StartsAndEndsAtSilence) {
    const std::vector<std::int16_t> samples = cueOf(GetParam()).Samples();
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(std::abs(samples.front()), kSilenceAtTheEdges);
    EXPECT_LT(std::abs(samples.back()), kSilenceAtTheEdges);
}

TEST_P(CuesTest, ComesOutTheSameToTheByteEveryTime) {
    // Compared as a whole, so that a failure does not print megabytes.
    EXPECT_TRUE(Cues::WaveOf(GetParam()) == cueOf(GetParam()).bytes);
}

// Named by the file without its extension: "built-3.wav" is Built3.
std::string soundCaseName(const testing::TestParamInfo<GameSound>& info) {
    const std::string fileName = info.param.fileName;
    return CaseName::Identifier(fileName.substr(0, fileName.rfind('.')));
}

INSTANTIATE_TEST_SUITE_P(EverySound, CuesTest, testing::ValuesIn(GameSounds::Sounds()),
                         soundCaseName);

TEST(CuesSetTest, NoTwoCuesSoundAlike) {
    const auto sounds = GameSounds::Sounds();
    std::vector<std::vector<std::int16_t>> samples;
    samples.reserve(sounds.size());
    for (const GameSound& sound : sounds) {
        samples.push_back(cueOf(sound).Samples());
    }
    for (std::size_t first = 0; first < sounds.size(); ++first) {
        for (std::size_t second = first + 1; second < sounds.size(); ++second) {
            EXPECT_LT(correlationOf(samples[first], samples[second]), kAlike)
                << sounds[first].fileName << " and " << sounds[second].fileName;
        }
    }
}

// The build must stop rather than compile in a list that names a sound nobody made.
TEST(CuesSetTest, RefusesASoundOffTheList) {
    const GameSound stranger{"stranger.wav", ":/sounds/stranger.wav"};
    EXPECT_THROW(Cues::WaveOf(stranger), std::invalid_argument);
}

TEST(CuesSetTest, TheIncomeTickIsTheFaintestCue) {
    const std::vector<std::int16_t> tick = cueOf(GameSounds::kIncomeTick).Samples();
    for (const GameSound& sound : GameSounds::Sounds()) {
        if (std::string_view(sound.fileName) == GameSounds::kIncomeTick.fileName) {
            continue;
        }
        const std::vector<std::int16_t> other = cueOf(sound).Samples();
        EXPECT_LT(peakOf(tick), peakOf(other)) << sound.fileName;
        EXPECT_LT(rootMeanSquareOf(tick), rootMeanSquareOf(other)) << sound.fileName;
    }
}

TEST(CuesBuiltTest, ANewGameSellsExactlyTheKindsWithACompletionInTheirOrder) {
    std::vector<std::int32_t> kinds;
    kinds.reserve(GameSounds::kBuilt.size());
    for (const torvella::GameSoundOfKind& built : GameSounds::kBuilt) {
        kinds.push_back(built.kind);
    }
    EXPECT_EQ(kinds, torvella::SavedGame().Buildings);
}

TEST(CuesBuiltTest, EachCompletionLastsLongerThanTheOneSoldBeforeTheWonderLongestOfAll) {
    double before = 0.0;
    for (const torvella::GameSoundOfKind& built : GameSounds::kBuilt) {
        const double seconds = cueOf(built.sound).Seconds();
        EXPECT_GT(seconds, before) << built.sound.fileName;
        before = seconds;
    }
    const double wonder = cueOf(*GameSounds::Built(3)).Seconds();
    for (const GameSound& sound : GameSounds::Sounds()) {
        if (!isAmbience(sound)) {
            EXPECT_LE(cueOf(sound).Seconds(), wonder) << sound.fileName;
        }
    }
}

struct GlideCase {
    std::string what;
    GameSound sound;
    bool falls;
};

class CuesGlideTest : public testing::TestWithParam<GlideCase> {};

TEST_P(CuesGlideTest, GoesFromItsFirstNoteToItsSecondAFifthAway) {
    const CueWave& cue = cueOf(GetParam().sound);
    const std::vector<std::int16_t> samples = cue.Samples();
    const double quarter = cue.Seconds() / 4.0;
    const double first = pitchBetween(samples, 0.0, quarter);
    const double last = pitchBetween(samples, 3.0 * quarter, 4.0 * quarter);
    const double ratio = GetParam().falls ? first / last : last / first;
    EXPECT_NEAR(ratio, 1.5, 0.15) << "first " << first << " Hz, last " << last << " Hz";
}

INSTANTIATE_TEST_SUITE_P(PauseAndResume, CuesGlideTest,
                         testing::Values(GlideCase{"pause falls", GameSounds::kPause, true},
                                         GlideCase{"resume rises", GameSounds::kResume, false}),
                         CaseName());

// The loop point is one more step of the sound: no bigger a jump, and no sharper a bend, than
// nearly all the steps inside it.
TEST(CuesAmbienceTest, RunsOnFromItsLastSampleIntoItsFirstWithoutASeam) {
    const std::vector<std::int16_t> samples = cueOf(GameSounds::kAmbience).Samples();
    ASSERT_GT(samples.size(), 2U);
    const auto at = [&samples](std::size_t index) {
        return static_cast<double>(samples[index % samples.size()]);
    };
    std::vector<double> steps;
    std::vector<double> bends;
    for (std::size_t i = 0; i + 2 < samples.size(); ++i) {
        steps.push_back(std::abs(at(i + 1) - at(i)));
        bends.push_back(std::abs(at(i + 2) - 2.0 * at(i + 1) + at(i)));
    }
    const std::size_t last = samples.size() - 1;
    EXPECT_LE(std::abs(at(0) - at(last)), percentile99(steps));
    EXPECT_LE(std::abs(at(0) - 2.0 * at(last) + at(last - 1)), percentile99(bends));
    EXPECT_LE(std::abs(at(1) - 2.0 * at(0) + at(last)), percentile99(bends));
}

}  // namespace
