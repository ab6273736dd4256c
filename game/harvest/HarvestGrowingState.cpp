#include "game/harvest/HarvestGrowingState.h"

#include "game/animation/IProgression.h"
#include "game/core/IStateMachine.h"

namespace Hatchvale {

void HarvestGrowingState::Begin(bool /*starting*/) {
    _progression.Restart();
    _progression.OnCompleted().Subscribe(this, &HarvestGrowingState::Transition);
}

void HarvestGrowingState::Tick() { _progression.Tick(); }

void HarvestGrowingState::Transition() {
    if (_states) _states->Set(_transition);
}

void HarvestGrowingState::End() { _progression.OnCompleted().Unsubscribe(this, &HarvestGrowingState::Transition); }

}  // namespace Hatchvale
