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

    ~HarvestGrowingState() override;

    void Set(IStateMachine& states) override;
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    void Transition();

    std::type_index _transition;
    IProgression& _progression;
    IStateMachine* _states = nullptr;
    bool _subscribed = false;
    bool _growing = false;
};

}  // namespace Hatchvale
