/*
 * Keeps the dragon on its spot and turns it toward the camera on each tick, after one roar in
 * Begin; the camera follows the dragon until End hands it back to the player.
 */
#include "game/dragons/DragonEvolutionState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "engine/render/Camera.h"
#include "game/core/MonoServices.h"
#include "game/player/DefaultCamera.h"

namespace Hatchvale {

DragonEvolutionState::DragonEvolutionState(Mover* mover, DragonAnimator* animator, Followable* followable)
    : _animator(animator), _followable(followable), _mover(mover) {}

void DragonEvolutionState::Begin(bool /*starting*/) {
    if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->FollowDragon(_followable);
    _animator->Roar();
}

void DragonEvolutionState::Tick() {
    DefaultCamera* camera = MonoServices::Get<DefaultCamera>();
    engine::Camera* view = camera ? camera->Camera() : nullptr;
    if (!view) return;
    engine::Vec3 at = view->GetTransform().Position();
    // Aims at the dragon's own height, so the turn stays level: a camera at y 12 and a dragon at y
    // 1 give a target at y 1.
    at.y = _mover->GetTransform().Position().y;
    _mover->RotateToPosition(at, ROTATION_SPEED);
}

void DragonEvolutionState::End() {
    if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->FollowPlayerSmooth();
}

}  // namespace Hatchvale
