#pragma once
// The price tag of a land: shown only while the land can be reached, that is while one of its
// neighbours is unlocked. Paying does not wait for it.
#include "game/map/ILandPriceTag.h"
#include "game/ui/DefaultAcquirableVisuals.h"

namespace Hatchvale {

class ApproachableAcquirableVisuals : public DefaultAcquirableVisuals, public ILandPriceTag {
public:
    using DefaultAcquirableVisuals::Initialize;
    void Initialize(const ResourceType* resource, LandNeighbours& neighbours) override;
    IAcquirableVisuals& Visuals() override { return *this; }
    void Set(const std::shared_ptr<IAcquirable>& acquirable) override;
    void Tick() override { CheckAvailable(); }

private:
    void CheckAvailable();

    LandNeighbours* _neighbours = nullptr;
};

}  // namespace Hatchvale
