#include "app/WallClockSource.h"

#include <cmath>

namespace Hatchvale::App {

engine::WallTime WallClockSource::Next(float deltaTime) {
    if (!_start) return engine::WallClock::System();
    // The first frame sees the start itself.
    if (!_first) _elapsed += static_cast<double>(deltaTime);
    _first = false;
    return {*_start + static_cast<long long>(std::floor(_elapsed)), 0};
}

}  // namespace Hatchvale::App
