/*
 * Runs the baby toward the harvester its detector reports and switches to waiting once it is close
 * enough. If the harvester is gone, the store decides what follows: home to the nest when full,
 * otherwise running around.
 */
#include "game/dragons/GoToHarvesterState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/ReturnToNestState.h"
#include "game/dragons/RunAroundState.h"
#include "game/dragons/WaitForHarvesterState.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

GoToHarvesterState::GoToHarvesterState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator,
                                       ResourceAccumulator* accumulator)
    : BabyMoveState(detector, mover, animator), _accumulator(accumulator) {}

void GoToHarvesterState::Begin(bool /*starting*/) { _animator->Run(); }

void GoToHarvesterState::Tick() {
    if (!_detector->Harvester()) {
        _animator->SetNearby(false);
        if (_accumulator->IsFull())
            _states->Set<ReturnToNestState>();
        else
            _states->Set<RunAroundState>();
        // The target below is worked out from the detected harvester, so the tick must end here
        // without one.
        return;
    }
    // Asked for again on each tick, so the baby keeps after a harvester that moves.
    const engine::Vec3 target = _detector->GetClosestPosition(_mover->GetTransform(), KEEP_AWAY);
    _mover->MoveAndRotate(target, SPEED, ROTATION_SPEED);
    if (engine::Vec3::Distance(_mover->GetTransform().Position(), target) <= SMALL_DISTANCE)
        _states->Set<WaitForHarvesterState>();
}

}  // namespace Hatchvale
