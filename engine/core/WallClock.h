#pragma once
// The date and time of day as the player's device tells it, for what the game grants by the
// calendar. The game never reads the system clock: whoever runs the frames sets this before each
// one (from the device, or from a fixed start advanced by the frames, so that a headless run or a
// replay sees the same clock every time), and tests set it by hand.
namespace engine {

struct WallTime {
    long long seconds = 0;  // since 1970-01-01 00:00 UTC
    int utcOffset = 0;      // seconds the device's local time is ahead of UTC

    // Days since 1970-01-01 on the device's local calendar.
    long long LocalDay() const;
    bool operator==(const WallTime&) const = default;
};

class WallClock {
public:
    static WallTime Now() { return _now; }
    static void Set(WallTime now) {
        _now = now;
        _known = true;
    }
    // Whether anyone has set the clock: a scene run without one (most tests) has no date, and
    // nothing is granted by it.
    static bool Known() { return _known; }
    static void Forget() {
        _now = {};
        _known = false;
    }
    // The device's clock and time zone at this moment.
    static WallTime System();

private:
    static inline WallTime _now{};
    static inline bool _known = false;
};

}  // namespace engine
