#pragma once
// A land's price tag as the land's locked state sees it: it shows only while the land can be
// reached, so it is handed the land's neighbours. The tags are ui's.
namespace Hatchvale {

class IAcquirableVisuals;
class LandNeighbours;
class ResourceType;

class ILandPriceTag {
public:
    virtual ~ILandPriceTag() = default;
    virtual void Initialize(const ResourceType* resource, LandNeighbours& neighbours) = 0;
    // The same tag as the land's purchase sees it.
    virtual IAcquirableVisuals& Visuals() = 0;
};

}  // namespace Hatchvale
