#pragma once
// A harvestable regrowing: it waits out its progression, then goes back to grown; while something
// stands on its spot (the player) it waits on, rather than growing over them.
#include <functional>
#include <typeindex>

#include "engine/core/SmallBlocks.h"
#include "game/core/IState.h"

namespace Hatchvale {

class IProgression;

class HarvestGrowingState : public IState {
public:
    HATCHVALE_SMALL_BLOCKS  // every harvestable of a map has one
    HarvestGrowingState(std::type_index transition, IProgression& progression)
        : _transition(transition), _progression(progression) {}

    ~HarvestGrowingState() override;

    void Set(IStateMachine& states) override;
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;
    // Whether the spot is taken now; none: never.
    void SetBlocked(std::function<bool()> blocked) { _blocked = std::move(blocked); }
    bool Waiting() const { return _waiting; }

private:
    void Transition();

    std::type_index _transition;
    IProgression& _progression;
    IStateMachine* _states = nullptr;
    bool _subscribed = false;
    bool _growing = false;
    bool _waiting = false;  // grown out, waiting for the spot to clear
    std::function<bool()> _blocked;
};

}  // namespace Hatchvale
