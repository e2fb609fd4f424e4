// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound costs a game left alone, on the real clock: a new game on the overview,
// nothing running but its income timer, measured for SECONDS (20 by default, before the
// first income) with no sound, then again, in the same run, with the sound on and a cue
// heard as the game began. Prints the CPU time per minute of each and the sound thread's
// state at the end: idle is the device paused. Without ALSOFT_DRIVERS the sound plays on
// OpenAL Soft's null device, which mixes as a sound card's would and hears nothing.
//   bench_sound [SECONDS]

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "bench/CpuMeter.h"
#include "bench/EventLoop.h"
#include "bench/GameApplication.h"
#include "bench/PlayScript.h"
#include "desktop/GameSettings.h"
#include "desktop/SoundEngine.h"
#include "rules/Ledger.h"
#include "session/SoundCues.h"

namespace {

constexpr long kDefaultSeconds = 20;
// Past the device's own wait before it pauses.
constexpr int kSettleMs = 3000;
constexpr int kMillisecondsPerSecond = 1000;

const char* StatusName(torvella::SoundEngine::Status status) {
    switch (status) {
        case torvella::SoundEngine::Status::Opening:
            return "opening";
        case torvella::SoundEngine::Status::Running:
            return "running";
        case torvella::SoundEngine::Status::Idle:
            return "idle";
        case torvella::SoundEngine::Status::Silent:
            return "silent";
    }
    return "?";
}

// A cue of a fifth of a second, so that something was heard.
QByteArray BenchCue() {
    constexpr int kRate = 48000;
    constexpr int kFrames = kRate / 5;
    QByteArray file("RIFF");
    const auto appendLe = [&file](unsigned value, int width) {
        for (int byte = 0; byte < width; ++byte) {
            file.append(static_cast<char>((value >> (8 * byte)) & 0xFFU));
        }
    };
    appendLe(36 + 2 * kFrames, 4);
    file.append("WAVEfmt ");
    for (const auto& [value, width] : {std::pair{16U, 4},
                                       {1U, 2},
                                       {1U, 2},
                                       {unsigned{kRate}, 4},
                                       {unsigned{2 * kRate}, 4},
                                       {2U, 2},
                                       {16U, 2}}) {
        appendLe(value, width);
    }
    file.append("data");
    appendLe(2 * kFrames, 4);
    for (int frame = 0; frame < kFrames; ++frame) {
        constexpr unsigned kSquare = 4000;
        appendLe((frame / 50) % 2 == 0 ? kSquare : 0x10000U - kSquare, 2);
    }
    return file;
}

// CPU seconds per minute of a new game left alone, heard or not.
double IdleCpuPerMinute(int seconds, bool heard) {
    using namespace torvella;
    bench::PlayScript script;
    script.StartGame();
    const QTemporaryDir folder;
    GameSettings settings(folder.filePath(QStringLiteral("torvella.conf")));
    std::optional<SoundEngine> engine;
    std::optional<SoundCues> sounds;
    QElapsedTimer realTime;
    realTime.start();
    if (heard) {
        engine.emplace(
            SoundCues::Cues(), [](const std::string&) { return BenchCue(); },
            SoundEngine::Options{});
        sounds.emplace(
            script.GetGame().World(), script.GetRuntime(), settings, *engine, [] { return true; },
            [&realTime] { return realTime.elapsed(); });
        bench::EventLoop::RunFor(kSettleMs / 3);
        engine->Play("payment", 1.0F);
    }
    bench::EventLoop::RunFor(kSettleMs);
    bench::CpuMeter cpu;
    cpu.Start();
    bench::EventLoop::RunFor(seconds * kMillisecondsPerSecond);
    cpu.Stop();
    if (engine) {
        std::printf("sound_status=%s\n", StatusName(engine->CurrentStatus()));
    }
    return cpu.CpuSecondsPerMinute();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS")) {
        qputenv("ALSOFT_DRIVERS", "null");
    }
    torvella::SoundEngine::QuietLibraryLog();
    const torvella::bench::GameApplication application(argc, argv);
    const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : kDefaultSeconds;
    const long longest = torvella::Ledger::kIncomeTickMs / kMillisecondsPerSecond - 4;
    if (argc > 2 || seconds <= 0 || seconds > longest) {
        std::fprintf(stderr, "usage: bench_sound [SECONDS, at most %ld]\n", longest);
        return 2;
    }
    const double off = IdleCpuPerMinute(static_cast<int>(seconds), false);
    const double on = IdleCpuPerMinute(static_cast<int>(seconds), true);
    std::printf("idle_sound_off_cpu_s_per_min=%.4f\nidle_sound_on_cpu_s_per_min=%.4f\n", off, on);
    return 0;
}
