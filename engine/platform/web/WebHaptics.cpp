#include "engine/platform/web/WebHaptics.h"

#include <emscripten/emscripten.h>

// The JavaScript inside EM_JS and EM_ASM is not C++, and the formatter breaks it ("===" into
// "== ="): this file keeps its hand layout.
// clang-format off
namespace engine {

namespace {

EM_JS(int, hv_vibrate_available, (), { return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; });

// A browser may refuse before the first touch, or in a background tab: that is no fault.
EM_JS(void, hv_vibrate, (int milliseconds), {
    try {
        if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
    } catch (e) {
    }
});

}  // namespace

bool WebHaptics::Available() { return hv_vibrate_available() != 0; }

void WebHaptics::Vibrate(int milliseconds) {
    if (milliseconds > 0) hv_vibrate(milliseconds);
}

}  // namespace engine
// clang-format on
