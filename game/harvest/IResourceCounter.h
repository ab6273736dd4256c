#pragma once
// What the resource particles need of one counter on the resource display: whether it can be
// seen, the world point bursts fly to and from, and its gain pop. The display itself lives in the
// user interface; it hands its counters out through ResourceCounters.
#include "engine/core/Math.h"

namespace Hatchvale {

class ResourceType;

class IResourceCounter {
public:
    virtual ~IResourceCounter() = default;
    // Active, enabled and shown in the hierarchy.
    virtual bool Showing() const = 0;
    // The world point particles fly to and from, where the counter appears on screen now.
    virtual engine::Vec3 AttractionPosition() const = 0;
    // One gain pop, for one arriving particle.
    virtual void Play() = 0;
};

// The display's lookup of its counters by resource kind.
class IResourceCounterProvider {
public:
    virtual ~IResourceCounterProvider() = default;
    // The counter of `type`, or null when the display has none.
    virtual IResourceCounter* Get(const ResourceType* type) = 0;
};

}  // namespace Hatchvale
