#pragma once
// The desktop back end: an SDL window with its events, SDL's queued audio device, a haptic device
// or a game controller's rumble, the store's own storage thread and the machine's steady clock.
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlHaptics.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Backend.h"

namespace engine {

struct SdlBackend {
    using Window = SdlPlatform;
    using Audio = SdlAudio;
    using Haptics = SdlHaptics;
    using Storage = StoreThreadStorage;
    using Clock = SteadyClock;
};
static_assert(Backend<SdlBackend>);

}  // namespace engine
