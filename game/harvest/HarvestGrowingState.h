#pragma once
// A harvestable regrowing: it waits out its progression, then goes back to grown.
#include <typeindex>

#include "game/core/IState.h"

namespace Hatchvale {

class IProgression;

class HarvestGrowingState : public IState {
public:
    HarvestGrowingState(std::type_index transition, IProgression& progression)
        : _transition(transition), _progression(progression) {}

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    void Transition();

    std::type_index _transition;
    IProgression& _progression;
    IStateMachine* _states = nullptr;
};

}  // namespace Hatchvale
