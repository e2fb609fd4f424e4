// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's time in the player's hands, on the real clock.
//   bench_pause paused SECONDS   a construction and an order under way, then paused: the CPU
//                                time, the timer events and the event thread's wake-ups per
//                                minute, and whether the game's time or state moved at all
//   bench_pause drift RATE SECONDS   a game at x RATE with nothing but the income tick: each
//                                tick's time against the schedule the game set, the first
//                                tick's lateness, the worst, and the drift from first to last

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/CpuMeter.h"
#include "bench/EventLoop.h"
#include "bench/GameApplication.h"
#include "bench/GameTickWatch.h"
#include "bench/PlayScript.h"
#include "rules/Ledger.h"
#include "session/Game.h"

namespace {

using torvella::bench::BenchClock;
using torvella::bench::EventLoop;

constexpr int kSettleMs = 300;
constexpr double kSecondsPerMinute = 60;

// Every timer event of the program, whoever receives it, with the time it came.
class TimerEvents : public QObject {
  public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    TimerEvents(const TimerEvents&) = delete;
    TimerEvents& operator=(const TimerEvents&) = delete;
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<std::int64_t> times;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            times.push_back(BenchClock::NowNs());
        }
        return QObject::eventFilter(watched, event);
    }
};

// The times the kernel woke the event thread after it slept.
long VoluntarySwitches() {
    std::ifstream status("/proc/thread-self/status");
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) {
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return -1;
}

int Paused(int seconds) {
    using namespace torvella::bench;
    PlayScript script;
    if (!script.StartBothJobs()) {
        std::fprintf(stderr, "bench_pause: the construction and the order did not both start\n");
        return 1;
    }
    torvella::Game& game = script.GetGame();
    game.TogglePause();
    EventLoop::RunFor(kSettleMs);
    const torvella::SavedGame atPause = game.Saver().Take();
    const std::int64_t gameAtPause = game.World().Clock().Now();
    TimerEvents timers;
    const long switchesBefore = VoluntarySwitches();
    CpuMeter cpu;
    cpu.Start();
    EventLoop::RunFor(seconds * 1000);
    cpu.Stop();
    const double minutes = cpu.WallSeconds() / kSecondsPerMinute;
    std::printf("paused_wall_s=%.3f\npaused_cpu_s_per_min=%.4f\n", cpu.WallSeconds(),
                cpu.CpuSecondsPerMinute());
    // One of the timer events is the bench's own, that ends the stretch.
    std::printf("paused_timer_events_per_min=%.2f\n",
                static_cast<double>(timers.times.size()) / minutes);
    std::printf("paused_wakeups_per_min=%.2f\n",
                static_cast<double>(VoluntarySwitches() - switchesBefore) / minutes);
    std::printf("paused_game_ms_moved=%lld\npaused_game_changed=%d\n",
                static_cast<long long>(game.World().Clock().Now() - gameAtPause),
                game.Saver().Take() == atPause ? 0 : 1);
    return 0;
}

int Drift(int rate, int seconds) {
    using namespace torvella;
    bench::PlayScript script;
    script.StartGame();
    Game& game = script.GetGame();
    game.SetSpeed(rate);
    const int intervalMs = Ledger::kIncomeTickMs / rate;
    // The schedule that the game set as the speed was chosen: the next tick when its time
    // left has passed at this speed, and one every interval after it.
    const std::int64_t armedNs = BenchClock::NowNs() +
                                 std::int64_t{game.World().MinRess().Remaining()} * 1000000 / rate -
                                 std::int64_t{intervalMs} * 1000000;
    bench::GameTickWatch ticks(intervalMs, game.World().Clock(), game.World().MinRess());
    EventLoop::RunFor(seconds * 1000);
    ticks.Catch();
    const std::vector<double> late = ticks.LatenessMs(armedNs, BenchClock::NowNs() + 1);
    if (late.empty()) {
        std::fprintf(stderr, "bench_pause: no income tick came\n");
        return 1;
    }
    // The first tick's lateness, the worst, and how far the last moved from the first.
    const char* name = rate == 1 ? "x1" : rate == 2 ? "x2" : "x4";
    std::printf("%s_ticks=%zu\n%s_game_min=%.2f\n", name, late.size(), name,
                static_cast<double>(late.size() - 1) * Ledger::kIncomeTickMs / 60000.0);
    std::printf("%s_first_late_ms=%.3f\n%s_late_max_ms=%.3f\n%s_drift_ms=%.3f\n", name,
                late.front(), name, *std::max_element(late.begin(), late.end()), name,
                late.back() - late.front());
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: bench_pause paused SECONDS | bench_pause drift 1|2|4 SECONDS\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const torvella::bench::GameApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "paused" && argc == 3) {
        const int seconds = std::atoi(argv[2]);
        return seconds > 0 ? Paused(seconds) : Usage();
    }
    if (mode == "drift" && argc == 4) {
        const int rate = std::atoi(argv[2]);
        const int seconds = std::atoi(argv[3]);
        return (rate == 1 || rate == 2 || rate == 4) && seconds > 0 ? Drift(rate, seconds)
                                                                    : Usage();
    }
    return Usage();
}
