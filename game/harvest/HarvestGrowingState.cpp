#include "game/harvest/HarvestGrowingState.h"

#include "game/animation/IProgression.h"
#include "game/core/IStateMachine.h"

namespace Hatchvale {

HarvestGrowingState::~HarvestGrowingState() {
    if (_subscribed) _progression.OnCompleted().Unsubscribe(this, &HarvestGrowingState::Transition);
}

// Subscribed once, with the machine, rather than at every regrowth: the first subscription
// grows the signal's list, and a harvestable's first regrowth happens in the middle of play.
void HarvestGrowingState::Set(IStateMachine& states) {
    _states = &states;
    if (_subscribed) return;
    _progression.OnCompleted().Subscribe(this, &HarvestGrowingState::Transition);
    _subscribed = true;
}

void HarvestGrowingState::Begin(bool /*starting*/) {
    _growing = true;
    _waiting = false;
    _progression.Restart();
}

void HarvestGrowingState::Tick() {
    if (_waiting) {
        if (_blocked && _blocked()) return;
        _waiting = false;
        if (_growing && _states) _states->Set(_transition);
        return;
    }
    _progression.Tick();
}

void HarvestGrowingState::Transition() {
    if (!_growing || !_states) return;
    if (_blocked && _blocked()) {
        _waiting = true;
        return;
    }
    _states->Set(_transition);
}

void HarvestGrowingState::End() {
    _growing = false;
    _waiting = false;
}

}  // namespace Hatchvale
