#pragma once
// Seedable random source. One main source serves the game so that a run with --seed is
// reproducible; without a seed it is seeded from the clock.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);
    static Random FromClock();

    std::uint64_t NextU64();
    double Value();                                 // uniform in [0, 1)
    int Range(int minInclusive, int maxExclusive);  // returns min when the range is empty
    float Range(float minInclusive, float maxInclusive);
    std::uint64_t Seed() const { return _seed; }

    static Random& Main();
    static void SeedMain(std::uint64_t seed);
    static void SeedMainFromClock();

private:
    std::uint64_t _seed;
    std::uint64_t _state[4];
};

}  // namespace engine
