#pragma once
// The price tag of a land: shown only while the land can be reached, that is while one of its
// neighbours is unlocked. Paying does not wait for it. While the price drains, and a moment
// after, the tag's world panel is pinned: no other tag makes it fade or move.
#include "game/map/ILandPriceTag.h"
#include "game/ui/DefaultAcquirableVisuals.h"

namespace engine {
class WorldPanel;
}

namespace Hatchvale {

class ApproachableAcquirableVisuals : public DefaultAcquirableVisuals, public ILandPriceTag {
public:
    using DefaultAcquirableVisuals::Initialize;
    void Initialize(const ResourceType* resource, LandNeighbours& neighbours) override;
    IAcquirableVisuals& Visuals() override { return *this; }
    void Set(const std::shared_ptr<IAcquirable>& acquirable) override;
    void Tick() override {
        CheckAvailable();
        PinWhilePaid();
    }

    // How long after the last unit paid the tag stays pinned, in seconds.
    static constexpr float PINNED_AFTER = 0.5f;

private:
    void CheckAvailable();
    void PinWhilePaid();

    int _lastOwed = -1;
    float _sincePaid = PINNED_AFTER;

    LandNeighbours* _neighbours = nullptr;
    engine::SceneObject* _panelHolder = nullptr;
    engine::WorldPanel* _panel = nullptr;  // the holder's
};

}  // namespace Hatchvale
