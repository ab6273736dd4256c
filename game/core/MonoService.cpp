#include "game/core/MonoService.h"

#include "game/core/MonoServices.h"

namespace Hatchvale {

MonoService::~MonoService() { MonoServices::Forget(this); }

void MonoService::Awake() { Initialize(); }

void MonoService::Initialize() {
    // Re-entry comes from a lookup cycle (two services that look each other up in their set-up);
    // going round again would never end, so the inner lookup gets this service as it stands.
    if (_initialized || _initializing) return;
    _initializing = true;
    Initialization();
    MonoServices::Register(this);
    _initialized = true;
    _initializing = false;
}

}  // namespace Hatchvale
