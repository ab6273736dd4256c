/*
 * Smooths the frame time and steps the world's resolution by it, calling the platform only when
 * the scale changes.
 */
#include "engine/platform/web/WebPacing.h"

#include <algorithm>

#include "engine/platform/web/WebPlatform.h"

namespace engine {

void WebPacing::Frame(double elapsedSeconds, WebPlatform& platform) {
    // A frame after a hidden spell says nothing about drawing.
    if (elapsedSeconds <= 0 || elapsedSeconds > 0.5) return;
    // The first frame seeds the average; later ones count a tenth: 0.020 followed by 0.030 gives
    // 0.021.
    _average = _frames++ == 0 ? elapsedSeconds : _average * 0.9 + elapsedSeconds * 0.1;
    _sinceChange += elapsedSeconds;
    _fastFor = _average < FAST_FRAME ? _fastFor + elapsedSeconds : 0;
    if (_frames < 10 || _sinceChange < SETTLE_SECONDS) return;
    double scale = _scale;
    if (_average > SLOW_FRAME)
        scale = std::max(MIN_SCALE, _scale * DOWN);
    else if (_fastFor >= UP_AFTER_SECONDS)
        scale = std::min(1.0, _scale * UP);
    // Clamped at either limit, the scale stays equal and the timers run on.
    if (scale == _scale) return;
    _scale = scale;
    _sinceChange = 0;
    _fastFor = 0;
    platform.SetResolution(MAX_RATIO, PIXEL_BUDGET, _scale);
}

}  // namespace engine
