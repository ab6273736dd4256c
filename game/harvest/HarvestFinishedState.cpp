/*
 * Holds a harvestable while it is grown and leaves in one of two ways, both through Transition: on
 * the harvestable's OnHarvested signal, or when a timer in Tick, restarted by its OnHit signal,
 * runs out. The subscriptions last from Begin to End, so hits outside this state do not touch the
 * timer.
 */
#include "game/harvest/HarvestFinishedState.h"

#include "engine/core/Time.h"
#include "game/animation/DurationProgression.h"
#include "game/core/IStateMachine.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/Harvestable.h"

namespace Hatchvale {

void HarvestFinishedState::Begin(bool /*starting*/) {
    _hit = false;
    _timer = 0;
    _harvestable.Available(true);
    _harvestable.OnHarvested.Subscribe(this, &HarvestFinishedState::Transition);
    _harvestable.OnHit.Subscribe(this, &HarvestFinishedState::Reset);
    _animation.Grow();
}

void HarvestFinishedState::Reset() {
    _hit = true;
    _timer = 0;
}

void HarvestFinishedState::Tick() {
    if (!_hit) return;
    _timer += engine::Time::DeltaTime();
    if (_timer < _progression.Duration) return;
    _timer = 0;
    // Without this the next harvest would begin at the group where the abandoned one stopped.
    _harvestable.ResetIndex();
    Transition();
}

void HarvestFinishedState::Transition() {
    if (_states) _states->Set(_transition);
}

void HarvestFinishedState::End() {
    _harvestable.OnHarvested.Unsubscribe(this, &HarvestFinishedState::Transition);
    _harvestable.OnHit.Unsubscribe(this, &HarvestFinishedState::Reset);
}

void HarvestFinishedState::GrowInsta() { _animation.GrowInsta(); }

}  // namespace Hatchvale
