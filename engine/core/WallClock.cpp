#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {

long long WallTime::LocalDay() const {
    const long long local = seconds + utcOffset;
    // Floor division: a moment before 1970 still falls on the day it belongs to.
    return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

WallTime WallClock::System() {
    // Asked before every frame, and the clock moves in whole seconds: the time zone's offset is
    // looked up again only when the second changes. In the browser a lookup is a round of the
    // page's Date objects, dearer than a whole step of the game.
    static std::time_t last = -1;
    static int offset = 0;
    const std::time_t now = std::time(nullptr);
    if (now != last) {
        std::tm local{};
        localtime_r(&now, &local);
        offset = static_cast<int>(local.tm_gmtoff);
        last = now;
    }
    return {static_cast<long long>(now), offset};
}

}  // namespace engine
