// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/SoundEngine.h"
#include "desktop/WavCue.h"
#include "session/SoundCues.h"
#include "tests/desktop/OpenAlBackend.h"
#include "tests/desktop/TestWav.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

using namespace std::chrono_literals;

// A stretch of the output where something is heard.
struct Heard {
    double startMs = 0;
    double rms = 0;
};

// Where the output is louder than a whisper, 10 ms at a time, and how loud each stretch is.
std::vector<Heard> HeardIn(const WavCue& output) {
    constexpr std::size_t kWindow = 480;
    constexpr double kWhisper = 300.0;
    const std::vector<std::int16_t>& samples = output.Samples();
    std::vector<Heard> heard;
    bool inside = false;
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double windowSum = 0;
        for (std::size_t index = start; index < start + kWindow; ++index) {
            windowSum += static_cast<double>(samples[index]) * samples[index];
        }
        const bool loud = std::sqrt(windowSum / kWindow) > kWhisper;
        if (loud && !inside) {
            heard.push_back({.startMs = static_cast<double>(start) * 1000.0 / output.SampleRate()});
            sum = 0;
            count = 0;
        }
        if (loud) {
            sum += windowSum;
            count += kWindow;
            heard.back().rms = std::sqrt(sum / static_cast<double>(count));
        }
        inside = loud;
    }
    return heard;
}

// OpenAL's file output chosen for this process.
struct WaveBackend {
    WaveBackend(const QTemporaryDir& folder, const QString& output) {
        tests::UseOpenAlBackend(folder, "wave", tests::WaveOutput(output));
    }
};

// The real game and its sound, heard through OpenAL Soft's file output: a payment at full
// volume, one at half, one with the sound turned off by its command.
class HeardGameTest : public GameFixture {
  protected:
    HeardGameTest() {
        game.Commands().AttachDesktop(settings, {});
        game.Commands().AttachSound([this] { sounds.Refresh(); });
    }
    ~HeardGameTest() override { game.Commands().AttachSound({}); }

    QString OutputPath() const { return folder.filePath(QStringLiteral("heard.wav")); }
    // Pays, and tells when, in milliseconds of the output.
    double Pay() {
        const double at = static_cast<double>(sinceOpened.elapsed());
        runtime.Dispatch([this] {
            game.World().Events().Post(GameEvent::Paid{{100, 100, 500, 250}});
        });
        return at;
    }
    // The device writes in real time: what is played is heard as the time passes.
    static void Listen() { QTest::qWait(700); }
    void WaitForTheDevice() {
        realTime.start();
        for (int wait = 0; wait < 500 && engine->CurrentStatus() == SoundEngine::Status::Opening;
             ++wait) {
            QTest::qWait(10);
        }
        ASSERT_EQ(engine->CurrentStatus(), SoundEngine::Status::Running);
        sinceOpened.start();
    }
    std::vector<Heard> HeardOutput() {
        engine.reset();
        QFile file(OutputPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<WavCue> output = WavCue::Read(file.readAll());
        return output ? HeardIn(*output) : std::vector<Heard>{};
    }

    QTemporaryDir folder;
    // Before the engine, whose thread opens the device at once and reads OpenAL's
    // configuration as it does.
    WaveBackend backend{folder, OutputPath()};
    GameSettings settings{folder.filePath(QStringLiteral("torvella.conf"))};
    QElapsedTimer realTime;
    QElapsedTimer sinceOpened;
    std::unique_ptr<SoundEngine> engine = std::make_unique<SoundEngine>(
        SoundCues::Cues(),
        [](const std::string& cue) {
            return cue == "payment" || cue == "built-1" ? tests::WavFile(tests::Tone(300))
                                                        : QByteArray();
        },
        SoundEngine::Options{});
    SoundCues sounds{game.World(),
                     runtime,
                     settings,
                     *engine,
                     [] { return true; },
                     [this] { return realTime.elapsed(); }};
};

TEST_F(HeardGameTest, APaymentIsHeardAtItsTimeTheVolumeHalvesItAndMSilencesIt) {
    WaitForTheDevice();
    game.Commands().Find("effectsVolume100").act();
    const double full = Pay();
    Listen();
    game.Commands().Find("effectsVolume50").act();
    const double half = Pay();
    Listen();
    game.Commands().Find("sound").act();
    EXPECT_FALSE(settings.On(GameSettings::Switch::SoundOn));
    Pay();
    Listen();

    const std::vector<Heard> heard = HeardOutput();
    ASSERT_EQ(heard.size(), 2U) << "two payments heard, the third silenced";
    EXPECT_NEAR(heard[0].startMs, full, 150.0);
    EXPECT_NEAR(heard[1].startMs, half, 150.0);
    EXPECT_NEAR(heard[1].rms / heard[0].rms, 0.5, 0.05);
}

// BARRACK's 372 ticks pass on the game's clock in a moment: the last of them is heard as it
// comes, after the payment that ordered it.
TEST_F(HeardGameTest, ABuildingCompletedIsHeardWhenItCompletes) {
    WaitForTheDevice();
    OpenConstruction();
    SetStocks({"150", "250", "600", "300"});
    SelectLine(0);
    Click(ConstructionWindow().EtiBuild);
    Advance(kBuildTick * 371);
    Listen();
    const double completed = static_cast<double>(sinceOpened.elapsed());
    Advance(kBuildTick);
    Listen();

    const std::vector<Heard> heard = HeardOutput();
    ASSERT_EQ(heard.size(), 2U) << "the payment, then the completion";
    EXPECT_NEAR(heard[1].startMs, completed, 150.0);
}

}  // namespace
}  // namespace torvella
