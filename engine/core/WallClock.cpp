#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {

long long WallTime::LocalDay() const {
    const long long local = seconds + utcOffset;
    // Floor division: a moment before 1970 still falls on the day it belongs to.
    return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

WallTime WallClock::System() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<long long>(now), static_cast<int>(local.tm_gmtoff)};
}

}  // namespace engine
