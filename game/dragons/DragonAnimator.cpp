#include "game/dragons/DragonAnimator.h"

#include "engine/animation/Animator.h"

namespace Hatchvale {

namespace {
// Interned once, so a switch in a frame tick is an index lookup.
const int ANIMATION_ID = engine::Animator::StringToHash(DragonAnimator::ANIMATION);
const int SPEED_ID = engine::Animator::StringToHash(DragonAnimator::SPEED_NAME);
const int PLAYER_NEARBY_ID = engine::Animator::StringToHash(DragonAnimator::PLAYER_NEARBY);
}  // namespace

void DragonAnimator::Set(int animation) {
    if (_animator) _animator->SetInteger(ANIMATION_ID, animation);
}

void DragonAnimator::SetNearby(bool nearby) {
    if (_animator) _animator->SetBool(PLAYER_NEARBY_ID, nearby);
}

void DragonAnimator::SetMove(float speed) {
    if (_animator) _animator->SetFloat(SPEED_ID, speed);
}

}  // namespace Hatchvale
