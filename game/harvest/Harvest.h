#pragma once
// Puts a harvestable together when it is created and runs its grown / regrowing cycle every
// frame. Nothing of it is saved: every harvestable starts grown.
#include <memory>

#include "engine/scene/Component.h"
#include "game/animation/DurationProgression.h"
#include "game/core/StateMachine.h"
#include "game/harvest/HarvestFinishedState.h"
#include "game/harvest/HarvestGrowingState.h"

namespace Hatchvale {

class HarvestAnimation;
class HarvestSettings;
class Harvestable;
class ResourceType;

class Harvest : public engine::Component {
public:
    // How close to its centre, flat, the player takes a harvestable's spot.
    static constexpr float SPOT = 0.9f;
    // Authored.
    void SetHarvestable(Harvestable* harvestable) { _harvestable = harvestable; }
    void SetAnimation(HarvestAnimation* animation) { _animation = animation; }
    void SetResource(const ResourceType* resource) { _resource = resource; }
    const ResourceType* Resource() const { return _resource; }
    void SetData(const HarvestSettings* data) { _data = data; }

    // Null until set up, and without its authored parts.
    IStateMachine* States() const { return _states.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Harvestable* _harvestable = nullptr;
    HarvestAnimation* _animation = nullptr;
    const ResourceType* _resource = nullptr;
    const HarvestSettings* _data = nullptr;
    DurationProgression _progression{0};
    std::unique_ptr<HarvestFinishedState> _finishedState;
    std::unique_ptr<HarvestGrowingState> _growingState;
    std::unique_ptr<StateMachine> _states;
};

}  // namespace Hatchvale
