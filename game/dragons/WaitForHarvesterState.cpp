/*
 * Jumps in place while the detector holds a harvester, and checks each tick whether to leave.
 * Losing the harvester leads to the nest or to running around, depending on the store; a harvester
 * that is merely too far off is followed.
 */
#include "game/dragons/WaitForHarvesterState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/GoToHarvesterState.h"
#include "game/dragons/Mover.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/ReturnToNestState.h"
#include "game/dragons/RunAroundState.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

WaitForHarvesterState::WaitForHarvesterState(HarvesterDetector* detector, engine::Transform* transform,
                                             DragonAnimator* animator, Nest* nest, ResourceAccumulator* accumulator)
    : _detector(detector), _transform(transform), _animator(animator), _nest(nest), _accumulator(accumulator) {}

void WaitForHarvesterState::Begin(bool /*starting*/) { _animator->Jump(); }

void WaitForHarvesterState::Tick() {
    if (!_detector->Harvester()) {
        if (_accumulator->IsFull())
            _states->Set<ReturnToNestState>();
        else
            _states->Set<RunAroundState>();
        // Ends the tick here, so the distance is tested only with a harvester present and one tick
        // requests at most one state.
        return;
    }
    if (_detector->IsFarEnoughFrom(*_transform, FOLLOW_FROM)) _states->Set<GoToHarvesterState>();
}

}  // namespace Hatchvale
