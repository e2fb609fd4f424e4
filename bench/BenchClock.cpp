#include "BenchClock.h"

#include <chrono>

namespace torvella::bench {

std::int64_t BenchClock::NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace torvella::bench
