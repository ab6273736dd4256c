/*
 * Limits the page's flush to one call per FLUSH_SECONDS, however often frames tick.
 */
#include "engine/platform/web/WebSave.h"

#include <emscripten/emscripten.h>

namespace engine {

void WebSave::Tick(double nowMs) {
    // The negative start value lets the first tick flush at once.
    if (_lastMs >= 0 && nowMs - _lastMs < FLUSH_SECONDS * 1000.0) return;
    _lastMs = nowMs;
    EM_ASM({ Module.hvFlush(); });
}

}  // namespace engine
