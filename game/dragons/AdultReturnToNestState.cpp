/*
 * Flies the adult to its nest and switches to the wait there once Arrived() reports true.
 */
#include "game/dragons/AdultReturnToNestState.h"

#include "game/core/IStateMachine.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/AdultWaitInNestState.h"
#include "game/dragons/DragonAnimator.h"

namespace Hatchvale {

void AdultReturnToNestState::Begin(bool /*starting*/) {
    _animator->Fly();
    AimAtNest();
}

void AdultReturnToNestState::Tick() {
    // Set on every tick before the arrival check, so that Arrived() runs with y at 3.5.
    _position.y = AdultDragon::VERTICAL_OFFSET;
    if (Arrived()) _states->Set<AdultWaitInNestState>();
}

}  // namespace Hatchvale
