/*
 * Passes speed and attack state to the animation graph through parameter ids hashed once from
 * their names; without an animator the calls do nothing.
 */
#include "game/player/MainAnimator.h"

#include "engine/animation/Animator.h"

namespace Hatchvale {

namespace {
const int SPEED_ID = engine::Animator::StringToHash(MainAnimator::SPEED_NAME);
const int ATTACK_ID = engine::Animator::StringToHash(MainAnimator::ATTACK_NAME);
}  // namespace

void MainAnimator::SetSpeed(float speed) {
    if (_animator) _animator->SetFloat(SPEED_ID, speed);
}

void MainAnimator::Attack(bool attack) {
    if (_animator) _animator->SetBool(ATTACK_ID, attack);
}

}  // namespace Hatchvale
