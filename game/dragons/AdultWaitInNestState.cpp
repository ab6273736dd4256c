/*
 * Keeps a full store from growing while it stays open for collection, with the nest shown. Each
 * tick turns the dragon towards the forward direction and polls the store, and End switches
 * gathering back on and hides the nest.
 */
#include "game/dragons/AdultWaitInNestState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/dragons/Nest.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/WaitBeforeLiftoffState.h"

namespace Hatchvale {

AdultWaitInNestState::AdultWaitInNestState(DragonAnimator* animator, ResourceAccumulator* accumulator, Mover* mover,
                                           Nest* nest)
    : _animator(animator), _accumulator(accumulator), _mover(mover), _nest(nest) {}

void AdultWaitInNestState::Begin(bool /*starting*/) {
    _animator->Fly();
    _accumulator->Accumulate(false);
    _accumulator->Collect(true);
    _nest->Show();
}

void AdultWaitInNestState::Tick() {
    _mover->Rotate(engine::Vec3::Forward(), ROTATION_SPEED);
    if (!_accumulator->IsFull()) _states->Set<WaitBeforeLiftoffState>();
}

void AdultWaitInNestState::End() {
    _animator->SetSleep(false);
    // Gathering resumes on leaving this state, not on take-off, so the pause before lift-off
    // already counts towards the next full store.
    _accumulator->Accumulate(true);
    _accumulator->Collect(true);
    _nest->Hide();
}

}  // namespace Hatchvale
