/*
 * Starts the flying animation and a timed wait together; the end of the wait, not Tick, switches
 * to FlyAroundTheMapState.
 */
#include "game/dragons/WaitBeforeLiftoffState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/core/WaitTime.h"
#include "game/dragons/FlyAroundTheMapState.h"

namespace Hatchvale {

WaitBeforeLiftoffState::WaitBeforeLiftoffState(WaitTime* wait, float duration, DragonAnimator* animator)
    : _wait(wait), _animator(animator), _duration(duration) {}

void WaitBeforeLiftoffState::Begin(bool /*starting*/) {
    // The callback captures this state, so the state must still exist when the wait runs out.
    _wait->Begin(_duration, [this] { _states->Set<FlyAroundTheMapState>(); });
    _animator->Fly();
}

void WaitBeforeLiftoffState::Tick() {}

}  // namespace Hatchvale
