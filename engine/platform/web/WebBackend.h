#pragma once
// The browser back end: the page's canvas with its events, an AudioWorklet fed from the main
// thread, navigator.vibrate, the save's journal and copies in IndexedDB, and the page's clock.
#include "engine/platform/web/WebAudio.h"
#include "engine/platform/web/WebClock.h"
#include "engine/platform/web/WebHaptics.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebSave.h"
#include "engine/runtime/Backend.h"

namespace engine {

struct WebBackend {
    using Window = WebPlatform;
    using Audio = WebAudio;
    using Haptics = WebHaptics;
    using Storage = WebSave;
    using Clock = WebClock;
};
static_assert(Backend<WebBackend>);

}  // namespace engine
