/*
 * Aims once in Begin, then steps each tick until Arrived answers true and the waiting state takes
 * over.
 */
#include "game/dragons/ReturnToNestState.h"

#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/WaitInNestState.h"

namespace Hatchvale {

void ReturnToNestState::Begin(bool /*starting*/) {
    _animator->Walk();
    AimAtNest();
}

void ReturnToNestState::Tick() {
    if (Arrived()) _states->Set<WaitInNestState>();
}

}  // namespace Hatchvale
