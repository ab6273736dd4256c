#pragma once
// How finely the page draws, chosen from the measured frame time. The drawing buffer starts at
// the screen's pixel ratio, capped at MAX_RATIO and at PIXEL_BUDGET pixels (a ratio-3 phone
// gains little past 2 and pays for every pixel); when frames come slower than SLOW_FRAME seconds
// the world's resolution steps down, to MIN_SCALE of that at the least (the interface stays at
// the buffer's), and it steps back up once frames have come faster than FAST_FRAME for a while. The game's clock never
// depends on it: WebMain runs the steps real time asks for whatever the frame rate.
namespace engine {

class WebPlatform;

class WebPacing {
public:
    static constexpr double MAX_RATIO = 2.0;
    static constexpr double PIXEL_BUDGET = 1.2e6;
    static constexpr double SLOW_FRAME = 1.0 / 40.0;
    static constexpr double FAST_FRAME = 1.0 / 52.0;
    static constexpr double MIN_SCALE = 0.5;
    static constexpr double DOWN = 0.85, UP = 1.1;
    // A change waits this long after the last one, and a step up needs this long of fast frames.
    static constexpr double SETTLE_SECONDS = 0.5, UP_AFTER_SECONDS = 3.0;

    // Once per animation frame with the time since the last one.
    void Frame(double elapsedSeconds, WebPlatform& platform);
    double Scale() const { return _scale; }

private:
    double _average = 0;  // the frame time, smoothed
    double _sinceChange = 0, _fastFor = 0;
    double _scale = 1;
    int _frames = 0;
};

}  // namespace engine
