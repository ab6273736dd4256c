#pragma once
// The page's clock: the browser's performance.now(), the same time an animation frame is stamped
// with, in seconds.
#include <emscripten/emscripten.h>

namespace engine {

struct WebClock {
    double Seconds() const { return emscripten_get_now() / 1000.0; }
};

}  // namespace engine
