// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the measures: the bare window, with the game's fonts and one of its
// pictures.
//   bench_floor             shows it, prints painted_ns= once its first frame is out, quits
//   bench_floor --ticks MS  repaints it whole every 200 ms for MS ms, the game's job tick,
//                           and prints the CPU time and the lateness of that timer

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/BenchClock.h"
#include "bench/CpuMeter.h"
#include "bench/EventLoop.h"
#include "bench/FirstPaintProbe.h"
#include "bench/FloorWindow.h"
#include "bench/Summary.h"
#include "bench/TimerWatch.h"
#include "rules/ConstructionCenter.h"
#include "startup/FontStandIns.h"

namespace {

using torvella::bench::BenchClock;

constexpr int kSettleMs = 300;

void Centre(QWidget& window) {
    window.move(window.screen()->geometry().center() - window.rect().center());
}

int PaintOnce(torvella::bench::FloorWindow& window) {
    torvella::bench::FirstPaintProbe probe(window, [] {
        std::printf("painted_ns=%lld\n", static_cast<long long>(BenchClock::NowNs()));
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}

int Tick(torvella::bench::FloorWindow& window, int milliseconds) {
    using namespace torvella::bench;
    TimerWatch ticks(torvella::ConstructionCenter::kBuildTickMs);
    QCoreApplication::instance()->installEventFilter(&ticks);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &window, [&window] { window.update(); });
    window.show();
    EventLoop::RunFor(kSettleMs);

    CpuMeter cpu;
    cpu.Start();
    const std::int64_t armed = BenchClock::NowNs();
    ticker.start(torvella::ConstructionCenter::kBuildTickMs);
    EventLoop::RunFor(milliseconds);
    cpu.Stop();
    const Summary late = Summary::Of(ticks.LatenessMs(0, armed, BenchClock::NowNs()));
    std::printf("cpu_s=%.3f\nwall_s=%.3f\ncpu_s_per_min=%.3f\n", cpu.CpuSeconds(),
                cpu.WallSeconds(), cpu.CpuSecondsPerMinute());
    std::printf("tick_fires=%zu\ntick_late_mean_ms=%.3f\ntick_late_max_ms=%.3f\n", late.count,
                late.mean, late.max);
    std::printf("peak_rss_kb=%ld\n", CpuMeter::PeakRssKb());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    torvella::FontStandIns::Install();
    torvella::bench::FloorWindow window;
    Centre(window);
    if (argc == 1) {
        return PaintOnce(window);
    }
    const long milliseconds = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (std::string_view(argv[1]) != "--ticks" || milliseconds <= 0 || milliseconds > 600000) {
        std::fprintf(stderr, "usage: bench_floor [--ticks MILLISECONDS]\n");
        return 2;
    }
    return Tick(window, static_cast<int>(milliseconds));
}
