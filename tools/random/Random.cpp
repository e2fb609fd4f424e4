// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random/Random.h"

namespace torvella {

namespace {

// splitmix64 spreads even a small or zero seed over the whole state.
std::uint64_t mixSeed(std::uint64_t seed) {
    seed += 0x9E3779B97F4A7C15ULL;
    seed = (seed ^ (seed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    seed = (seed ^ (seed >> 27U)) * 0x94D049BB133111EBULL;
    return seed ^ (seed >> 31U);
}

}  // namespace

// The low bit is forced on so the state is never zero, since xorshift would keep a zero state at
// zero forever.
Random::Random(std::uint64_t seed) : state_(mixSeed(seed) | 1U) {}

Random Random::ForName(std::string_view name) {
    // FNV-1a over the name's bytes, so a name gives the same generator on every run.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3ULL;
    }
    return Random(hash);
}

std::uint64_t Random::Next() {
    state_ ^= state_ >> 12U;
    state_ ^= state_ << 25U;
    state_ ^= state_ >> 27U;
    return state_ * 0x2545F4914F6CDD1DULL;
}

double Random::Unit() {
    // The top 53 bits scaled by 2^-53 give a value in [0, 1) that never reaches 1.
    return static_cast<double>(Next() >> 11U) * 0x1.0p-53;
}

double Random::Between(double low, double high) {
    return low + (high - low) * Unit();
}

double Random::Around(double centre, double spread) {
    return Between(centre - spread, centre + spread);
}

int Random::Below(int count) {
    // Truncates: for count 5 a unit of 0.99 gives 4.95, so 4; results run from 0 to count - 1.
    return static_cast<int>(Unit() * count);
}

bool Random::Chance(double probability) {
    return Unit() < probability;
}

}  // namespace torvella
