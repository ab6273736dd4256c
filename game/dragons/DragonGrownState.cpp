/*
 * Runs the adult stage along one of two routes. Normally Begin starts the adult at once; after
 * Unlock it starts a timed sequence instead, in which Reveal counts the kind and Release puts the
 * adult to work. Initialize comes first, because it finds the adult that the other steps use.
 */
#include "game/dragons/DragonGrownState.h"

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/core/WaitTime.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/player/DefaultCamera.h"

namespace Hatchvale {

void DragonGrownState::Initialize(IResourceParticlePlayer* player, engine::Transform* transform,
                                  const std::string& path) {
    _player = player;
    _adult = Object().GetComponentInChildren<AdultDragon>(true);
    if (_adult) _adult->Initialize(_detector, _nest, player, transform);
    // A path of "Isle" gives the key prefix "Isle_Adult_Store_".
    if (_adult && _adult->Accumulator() && !path.empty()) _adult->Accumulator()->Persist(path + STORE);
    if (_visuals) _visuals->SetActive(false);
}

void DragonGrownState::Begin(bool /*starting*/) {
    if (_visuals) _visuals->SetActive(true);
    if (!_adult) return;
    _adult->PlaySound();
    if (!_unlock) {
        _adult->Begin();
        return;
    }
    _sequence = true;
    _adult->BeginEvolve();
    PetRelease::Hold();
    if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->FollowDragon(_adult->GetFollowable());
    if (_wait) _wait->Begin(REVEAL_AFTER, [this] { Reveal(); });
}

void DragonGrownState::Reveal() {
    _adult->Unlock();
    const bool waiting = _release.WaitForScreen([this] { Release(); });
    if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->FollowPlayerSmooth();
    if (!waiting) _release.Now();
}

// Reached only through the sequence, which Begin does not start without an adult, so _adult needs
// no null check here.
void DragonGrownState::Release() {
    _sequence = false;
    _adult->Begin();
}

void DragonGrownState::Tick() {
    if (_adult) _adult->Tick();
}

void DragonGrownState::End() {
    if (_visuals) _visuals->SetActive(false);
}

}  // namespace Hatchvale
