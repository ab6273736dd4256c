#pragma once
// What a purchase priced in dragon kinds needs of the dragons: how many kinds have been raised so
// far, and word whenever that count may have changed. The dragons' registry offers it, and is
// found under it.
#include "engine/core/Signal.h"

namespace Hatchvale {

class IDragonKinds {
public:
    virtual ~IDragonKinds() = default;
    // Kinds whose count is above 0.
    virtual int GetUnlockedCount() const = 0;
    // Raised whenever any kind's count is written.
    virtual engine::Signal<>& KindsUpdated() = 0;
};

}  // namespace Hatchvale
