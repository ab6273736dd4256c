/*
 * Produces pseudo-random numbers from four 64-bit words of state, which the constructor expands
 * from a single seed. Value and both Range overloads take one NextU64 draw per call, except that
 * an empty int range takes none, so the order of calls decides what a given seed yields.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(std::uint64_t seed) : _seed(seed) {
    std::uint64_t s = seed;
    // SplitMix advances s on each pass, so the four words differ and cannot all be zero, a state
    // NextU64 would never leave.
    for (auto& v : _state) v = SplitMix(s);
}

Random Random::FromClock() {
    return Random(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

// xoshiro256**: fast, small state, good enough statistics for gameplay.
std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53, so the result
// stays below 1.
double Random::Value() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span from INT_MIN to INT_MAX overflows int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextU64() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 2^24] inclusive so that both ends can come out.
    auto bits = static_cast<float>(NextU64() % (16777216ull + 1)) / 16777216.0f;
    return minInclusive + (maxInclusive - minInclusive) * bits;
}

Random& Random::Main() {
    static Random main = FromClock();
    return main;
}
// Assigns into the existing object, so references from Main stay valid.
void Random::SeedMain(std::uint64_t seed) { Main() = Random(seed); }
void Random::SeedMainFromClock() { Main() = FromClock(); }

}  // namespace engine
