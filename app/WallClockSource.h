#pragma once
// Where a run's wall clock comes from, frame by frame: the device, or a fixed start advanced by
// the frames' time steps, so that a headless run or a replay sees the same dates every time.
#include <optional>

#include "engine/core/WallClock.h"

namespace Hatchvale::App {

// Noon, so that a run of some hours from it stays on one day: 2027-01-01 12:00 UTC.
inline constexpr long long FIXED_WALL_CLOCK = 1798804800;

class WallClockSource {
public:
    // The device's clock.
    WallClockSource() = default;
    // `start` advanced by the steps of the frames played since.
    explicit WallClockSource(long long start) : _start(start) {}

    // The clock for a frame that steps `deltaTime` seconds after the last one.
    engine::WallTime Next(float deltaTime);

private:
    std::optional<long long> _start;
    double _elapsed = 0;
    bool _first = true;
};

}  // namespace Hatchvale::App
