#pragma once
// Where the resource particles find the resource display. The display registers itself when it
// is set up and leaves when it is destroyed; with none registered every lookup finds nothing, and
// bursts are simply not shown.
#include "game/harvest/IResourceCounter.h"

namespace Hatchvale {

class ResourceCounters {
public:
    ResourceCounters() = delete;

    static void Register(IResourceCounterProvider& provider) { _provider = &provider; }
    // Leaves only when `provider` is the one registered, so an old display going away late does
    // not unhook a new one.
    static void Unregister(const IResourceCounterProvider& provider) {
        if (_provider == &provider) _provider = nullptr;
    }
    static IResourceCounter* Get(const ResourceType* type) { return _provider ? _provider->Get(type) : nullptr; }

private:
    static inline IResourceCounterProvider* _provider = nullptr;
};

}  // namespace Hatchvale
