// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/SoundEngine.h"
#include "desktop/WavCue.h"
#include "tests/CaseName.h"
#include "tests/desktop/OpenAlBackend.h"
#include "tests/desktop/TestWav.h"

namespace torvella {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Status = SoundEngine::Status;

// The engine on one of OpenAL Soft's backends, with two short cues, the lines it says kept.
class SoundEngineTest : public ::testing::Test {
  protected:
    // Builds an engine with two cues, "tick" and "long". Its options' say callback stores each
    // line in said_ under mutex_, and Said takes the same lock, because the engine may call say
    // from a thread other than the test's.
    std::unique_ptr<SoundEngine> Engine(std::chrono::milliseconds idle = 2000ms) {
        return std::make_unique<SoundEngine>(
            std::vector<std::string>{"tick", "long"},
            [](const std::string& name) {
                // At the default 48000 Hz, Tone(50) gives 2400 samples and Tone(400) gives 19200,
                // so "long" is eight times the length of "tick".
                return tests::WavFile(tests::Tone(name == "tick" ? 50 : 400));
            },
            SoundEngine::Options{
                .idle = idle, .endWait = 500ms, .say = [this](const std::string& line) {
                    const std::lock_guard lock(mutex_);
                    said_.push_back(line);
                }});
    }
    // Returns a copy, taken under the lock, so the caller can compare it while the engine may
    // still be adding lines.
    std::vector<std::string> Said() {
        const std::lock_guard lock(mutex_);
        return said_;
    }
    // The sound thread's status, once it has been the one asked for, or the last one seen.
    static Status Reaches(const SoundEngine& engine, Status status,
                          std::chrono::milliseconds within = 5000ms) {
        const auto deadline = Clock::now() + within;
        while (engine.CurrentStatus() != status && Clock::now() < deadline) {
            engine.Settled(10ms);
            std::this_thread::sleep_for(5ms);
        }
        return engine.CurrentStatus();
    }

    QTemporaryDir folder;

  private:
    std::mutex mutex_;
    std::vector<std::string> said_;
};

TEST_F(SoundEngineTest, NoDeviceIsASilentGameSaidOnce) {
    // No backend is named "nonexistent", so OpenAL Soft finds no device and the engine must reach
    // Silent.
    tests::UseOpenAlBackend(folder, "nonexistent");
    auto engine = Engine();
    ASSERT_EQ(Reaches(*engine, Status::Silent), Status::Silent);
    // A hundred plays and a loop with no device must neither block nor add a second line to said_.
    for (int cue = 0; cue < 100; ++cue) {
        engine->Play("tick", 1.0F);
    }
    engine->Loop("long", 1.0F);
    EXPECT_TRUE(engine->Settled(100ms));
    const auto ending = Clock::now();
    // The whole end of a silent engine is timed. It must come in under 100 ms, well below the 500
    // ms endWait this engine allows.
    engine.reset();
    EXPECT_LT(Clock::now() - ending, 100ms);
    EXPECT_EQ(Said(),
              std::vector<std::string>{"torvella: no sound device; the game plays without sound"});
}

// what names the case. drivers goes into ALSOFT_DRIVERS, and configuration is written to the
// alsoft.conf that ALSOFT_CONF points to.
struct NoDeviceCase {
    const char* what;
    QByteArray drivers;
    QByteArray configuration;
};

class SoundEngineNoDeviceTest : public SoundEngineTest,
                                public ::testing::WithParamInterface<NoDeviceCase> {};

// Said on the standard error, in one line, and nothing of OpenAL's or ALSA's own.
TEST_P(SoundEngineNoDeviceTest, IsOneLineOnTheStandardError) {
    tests::UseOpenAlBackend(folder, GetParam().drivers, GetParam().configuration);
    ::testing::internal::CaptureStderr();
    {
        // Empty options give no say callback, so the line is expected on the standard error
        // instead. The loader returns an empty QByteArray because with no device the cue is never
        // needed.
        SoundEngine engine({"tick"}, [](const std::string&) { return QByteArray(); }, {});
        engine.Play("tick", 1.0F);
        // The result is not checked. The inner block only has to run until Silent, or until five
        // seconds pass, before the engine is destroyed and the captured text is read.
        Reaches(engine, Status::Silent);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "torvella: no sound device; the game plays without sound\n");
}

INSTANTIATE_TEST_SUITE_P(Devices, SoundEngineNoDeviceTest,
                         ::testing::Values(NoDeviceCase{"no backend", "nonexistent", ""},
                                           NoDeviceCase{"ALSA without the card", "alsa",
                                                        "[alsa]\ndevice = torvella-no-such-card\n"},
                                           NoDeviceCase{
                                               "a file that cannot be written", "wave",
                                               "[wave]\nfile = /nonexistent/folder/out.wav\n"}),
                         tests::CaseName());

// Writing to a full disk fails as the device mixes: a device gone in play.
TEST_F(SoundEngineTest, ADeviceThatFailsInPlayIsSaidOnceAndTheGamePlaysOn) {
    // The wave backend opens /dev/full without trouble, but each write to it fails. The failure
    // therefore comes only once the device mixes, after it has opened.
    tests::UseOpenAlBackend(folder, "wave", "[wave]\nfile = /dev/full\n");
    ::testing::internal::CaptureStderr();
    {
        SoundEngine engine({"tick"},
                           [](const std::string&) { return tests::WavFile(tests::Tone(50)); }, {});
        engine.Play("tick", 1.0F);
        EXPECT_EQ(Reaches(engine, Status::Silent), Status::Silent);
        // Once the engine is Silent, 100 plays must return within 50 ms together: no call waits on
        // the failed device.
        const auto asked = Clock::now();
        for (int cue = 0; cue < 100; ++cue) {
            engine.Play("tick", 1.0F);
        }
        EXPECT_LT(Clock::now() - asked, 50ms);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "torvella: the sound device is gone; the game plays on without sound\n");
}

// OpenAL Soft's null backend mixes to nowhere, as a real device would.
TEST_F(SoundEngineTest, TheDeviceIdlesPausedWhenNothingPlaysAndWakesForACue) {
    tests::UseOpenAlBackend(folder, "null");
    // A 200 ms idle lets Reaches see the device pause well within its five seconds.
    auto engine = Engine(200ms);
    ASSERT_EQ(Reaches(*engine, Status::Running), Status::Running);
    EXPECT_EQ(Reaches(*engine, Status::Idle), Status::Idle);
    // Half volume still counts as sound. After Settled the status must be Running, and after
    // another 200 ms with nothing playing it must be Idle again.
    engine->Play("tick", 0.5F);
    EXPECT_TRUE(engine->Settled(1000ms));
    EXPECT_EQ(engine->CurrentStatus(), Status::Running);
    EXPECT_EQ(Reaches(*engine, Status::Idle), Status::Idle);
    // Nothing went wrong with the null backend, so no line may have been said.
    EXPECT_TRUE(Said().empty());
}

TEST_F(SoundEngineTest, ALoopKeepsTheDeviceMixingUntilItIsStopped) {
    tests::UseOpenAlBackend(folder, "null");
    auto engine = Engine(200ms);
    ASSERT_EQ(Reaches(*engine, Status::Running), Status::Running);
    engine->Loop("tick", 0.5F);
    // Waits 800 ms, four times the 200 ms idle. A running loop must keep the device from pausing
    // for that whole time.
    EXPECT_NE(Reaches(*engine, Status::Idle, 800ms), Status::Idle);
    engine->StopLoop();
    EXPECT_EQ(Reaches(*engine, Status::Idle), Status::Idle);
    engine->Loop("tick", 0.5F);
    EXPECT_TRUE(engine->Settled(1000ms));
    EXPECT_EQ(engine->CurrentStatus(), Status::Running);
    // Silence, like StopLoop, ends the loop, so the device idles again.
    engine->Silence();
    EXPECT_EQ(Reaches(*engine, Status::Idle), Status::Idle);
    // A loop at volume 0 is expected not to keep the device mixing.
    engine->Loop("tick", 0.0F);
    EXPECT_TRUE(engine->Settled(1000ms));
    EXPECT_EQ(Reaches(*engine, Status::Idle), Status::Idle) << "a loop at no volume";
}

// A device slow to open is stood in for by cues slow to load. What was asked meanwhile would
// be heard after what it tells of: only what is asked once the device plays is heard.
TEST_F(SoundEngineTest, ACueAskedLongBeforeTheDeviceCouldPlayItIsLeftOut) {
    // WaveOutput sets 48 kHz mono 16-bit, so each millisecond heard is 48 samples in the file.
    const QString output = folder.filePath(QStringLiteral("out.wav"));
    tests::UseOpenAlBackend(folder, "wave", tests::WaveOutput(output));
    auto engine = std::make_unique<SoundEngine>(
        std::vector<std::string>{"long", "tick"},
        [](const std::string& name) {
            if (name == "long") {
                // The 400 ms sleep keeps the device from opening before "long" is loaded. "long"
                // is asked before the engine is Running, so by the rule in the comment above the
                // test it must be left out.
                std::this_thread::sleep_for(400ms);
                return tests::WavFile(tests::Tone(400));
            }
            return tests::WavFile(tests::Tone(50));
        },
        SoundEngine::Options{});
    engine->Play("long", 1.0F);
    ASSERT_EQ(Reaches(*engine, Status::Running), Status::Running);
    engine->Play("tick", 1.0F);
    EXPECT_TRUE(engine->Settled(1000ms));
    // The wave backend writes in real time, so the 50 ms tick needs time to reach the file before
    // the engine ends.
    std::this_thread::sleep_for(300ms);
    engine.reset();

    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<WavCue> heard = WavCue::Read(file.readAll());
    ASSERT_TRUE(heard.has_value());
    // Tone peaks at 16000. At gain 1, almost every sample of a tone exceeds 300 in size, while
    // silence gives 0, so loud counts roughly the samples of cues heard.
    constexpr int kWhisper = 300;
    const auto loud =
        std::count_if(heard->Samples().begin(), heard->Samples().end(),
                      [](std::int16_t sample) { return std::abs(sample) > kWhisper; });
    // The tick has 2400 samples. The bounds are 1200, half the tick, and 4800, well under the
    // 19200 samples "long" would add. A loud count between them means the tick alone was heard.
    EXPECT_GT(loud, 48 * 25) << "the tick, of 50 ms";
    EXPECT_LT(loud, 48 * 100) << "the long cue, of 400 ms, asked as the device opened";
}

// A device that hangs as it opens (a sick sound server) is stood in for by cues that never
// come: neither asking for sound nor the end waits for it.
TEST_F(SoundEngineTest, NeitherTheGameNorItsEndWaitsForAStuckSoundThread) {
    tests::UseOpenAlBackend(folder, "null");
    // The loader holds its own copy of the shared_future and waits on it. The sound thread stays
    // inside the loader until set_value, which stands in for a device that hangs while opening.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto engine = std::make_unique<SoundEngine>(
        std::vector<std::string>{"tick"},
        [released](const std::string&) {
            released.wait();
            return QByteArray();
        },
        SoundEngine::Options{.idle = 2000ms, .endWait = 200ms, .say = {}});
    const auto asked = Clock::now();
    // 1000 plays must all return within 50 ms, even though the thread that would serve them never
    // moves.
    for (int cue = 0; cue < 1000; ++cue) {
        engine->Play("tick", 1.0F);
    }
    EXPECT_LT(Clock::now() - asked, 50ms);
    // Settled must time out and return false, since the sound thread never gets past loading.
    EXPECT_FALSE(engine->Settled(50ms));
    const auto ending = Clock::now();
    engine.reset();
    const auto took = Clock::now() - ending;
    // The end must wait the full 200 ms endWait but give up before 400 ms instead of joining the
    // stuck thread.
    EXPECT_GE(took, 200ms);
    EXPECT_LT(took, 400ms);
    // Releases the loader, which is still waiting, so it can return once the test is over.
    release->set_value();
}

}  // namespace
}  // namespace torvella
