#pragma once
// A grown harvestable that can be hit. The last hit of a full harvest sends it to regrow; a hit
// that is not followed up within the regrowth time resets it and sends it to regrow as well.
#include <typeindex>

#include "engine/core/SmallBlocks.h"
#include "game/core/IState.h"

namespace Hatchvale {

class DurationProgression;
class HarvestAnimation;
class Harvestable;

class HarvestFinishedState : public IState {
public:
    HATCHVALE_SMALL_BLOCKS  // every harvestable of a map has one
    HarvestFinishedState(std::type_index transition, Harvestable& harvestable, HarvestAnimation& animation,
                         DurationProgression& progression)
        : _transition(transition), _harvestable(harvestable), _animation(animation), _progression(progression) {}

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

    void GrowInsta();

private:
    void Transition();
    void Reset();

    std::type_index _transition;
    Harvestable& _harvestable;
    HarvestAnimation& _animation;
    DurationProgression& _progression;
    IStateMachine* _states = nullptr;
    float _timer = 0;  // seconds since the last hit
    bool _hit = false;
};

}  // namespace Hatchvale
