// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The long monkey run: a million random events (or the count given) over the real windows
// on an alarm moved by hand, offscreen, in runs of 100000 events per seed, each checked against the
// economy account. Prints what was played and how long it took; exits 1 at a failure.
// Usage: bench_monkey [EVENTS] [FIRST_SEED]

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/GameApplication.h"
#include "monkey/Monkey.h"

namespace {

constexpr std::int64_t kDefaultEvents = 1000000;
constexpr std::int64_t kEventsPerSeed = 100000;

std::int64_t Argument(int argc, char* argv[], int index, std::int64_t fallback) {
    return argc > index ? std::stoll(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::int64_t events = Argument(argc, argv, 1, kDefaultEvents);
    const auto firstSeed = static_cast<std::uint64_t>(Argument(argc, argv, 2, 1));
    const torvella::bench::GameApplication application(argc, argv);

    const auto start = std::chrono::steady_clock::now();
    torvella::Monkey::Totals sum;
    std::uint64_t seed = firstSeed;
    for (std::int64_t left = events; left > 0; left -= kEventsPerSeed, ++seed) {
        torvella::Monkey monkey(seed);
        const std::string failure = monkey.Run(std::min(left, kEventsPerSeed));
        sum += monkey.GetTotals();
        if (!failure.empty()) {
            std::printf("FAILED %s\n", failure.c_str());
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("monkey seeds %llu to %llu\n", static_cast<unsigned long long>(firstSeed),
                static_cast<unsigned long long>(seed - 1));
    std::printf("events           %lld (%lld actions)\n", static_cast<long long>(sum.events),
                static_cast<long long>(sum.actions));
    std::printf("games            %lld (%lld continued)\n", static_cast<long long>(sum.games),
                static_cast<long long>(sum.continued));
    std::printf("income ticks     %lld\n", static_cast<long long>(sum.incomeTicks));
    std::printf("constructions    %lld\n", static_cast<long long>(sum.constructions));
    std::printf("clown-fish orders %lld\n", static_cast<long long>(sum.orders));
    std::printf("pauses           %lld\n", static_cast<long long>(sum.pauses));
    std::printf("speed changes    %lld\n", static_cast<long long>(sum.speedChanges));
    std::printf("message boxes    %lld\n", static_cast<long long>(sum.boxes));
    std::printf("game time        %.1f h\n", static_cast<double>(sum.gameMilliseconds) / 3.6e6);
    std::printf("wall time        %.1f s (%.0f events/s)\n", seconds,
                static_cast<double>(sum.events) / seconds);
    return 0;
}
