#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Hatchvale {

class LandNeighbours;

// One square tile of the map, as the map, its neighbours and the objects standing on it see it.
class ILand {
public:
    virtual ~ILand() = default;

    // Valid once the map has initialized the land.
    virtual LandNeighbours& Neighbours() = 0;
    virtual bool StartingLand() const = 0;
    // "Land_" + grid index: the prefix of every key this land and its contents persist.
    virtual const std::string& Path() const = 0;
    virtual void Initialize(int index) = 0;
    virtual void Begin() = 0;
    virtual void Tick() = 0;
    virtual bool UnlockedInstantly() const = 0;
    // True while the land is unlocked.
    virtual bool Available() const = 0;
    virtual engine::Vec3 GetPositionWithOffsetY(float offsetY) const = 0;
};

}  // namespace Hatchvale
