#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _fixedDeltaTime = 0.02f;
    _timeScale = 1;
    _time = _unscaledTime = 0;
    _frameCount = 0;
    _inFixedStep = false;
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, MAXIMUM_DELTA);
    _unscaledDeltaTime = unscaledDelta;
    // A negative scale stops time rather than running it backwards.
    _deltaTime = unscaledDelta * std::max(0.0f, _timeScale);
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    ++_frameCount;
}

}  // namespace engine
