/*
 * Runs the baby stage around one purchase: Begin builds it, Tick drives it, and its acquired
 * signal calls Evolve, which prepares the adult stage and switches to it. After a hatch, Begin
 * goes through Reveal and Release before PlainBegin; otherwise it calls PlainBegin directly.
 * Initialize must come first, since Begin reads the land's path.
 */
#include "game/dragons/DragonSmallState.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Moments.h"
#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/core/WaitTime.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/PetPayPad.h"
#include "game/economy/Acquirable.h"
#include "game/economy/IAcquirableVisuals.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/ILand.h"
#include "game/player/DefaultCamera.h"

namespace Hatchvale {

DragonSmallState::DragonSmallState() = default;
// The purchase is shared with the visuals and may outlive this stage, so the subscription must not
// stay behind pointing at a destroyed object.
DragonSmallState::~DragonSmallState() { StopListening(); }

void DragonSmallState::Initialize(const ResourceType* type, int required, IResourceParticlePlayer* player,
                                  DragonGrownState* grownState, ILand& land) {
    _type = type;
    _required = required;
    _player = player;
    _grownState = grownState;
    _land = &land;
    if (_visuals) _visuals->Initialize(type);
    _baby = Object().GetComponentInChildren<BabyDragon>(true);
    if (_baby) _baby->Initialize(_detector, _nest, player, land);
    if (_object) _object->SetActive(false);
}

void DragonSmallState::Begin(bool /*starting*/) {
    if (_UIParticlePlayer) _UIParticlePlayer->Initialize(_type);
    if (_object) _object->SetActive(true);
    // Drops the subscription to the previous purchase before the pointer is replaced; afterwards
    // it could no longer be reached, and the old purchase could still call Evolve.
    StopListening();
    _acquirable = std::make_shared<Acquirable>(AcquireType::Resource, _type, PayDetector(), _required,
                                               _UIParticlePlayer, _visuals, _land->Path() + PATH);
    _acquirable->OnAcquired().Subscribe(this, &DragonSmallState::Evolve);
    if (!_unlock) {
        PlainBegin();
        return;
    }
    // The flag stays set: the stage is entered live once per pet.
    _sequence = true;
    if (_baby) _baby->PlaySound();
    // Tick drives the purchase during the sequence too, so it is paused until Release; otherwise
    // payment could go on before the price is shown.
    _acquirable->Paused(true);
    if (_baby) {
        _baby->Begin();
        _baby->Evolve();
    }
    PetRelease::Hold();
    if (_wait) _wait->Begin(REVEAL_AFTER, [this] { Reveal(); });
}

HarvesterDetector* DragonSmallState::PayDetector() const {
    if (_pad && _pad->Detector()) return _pad->Detector();
    return _detector;
}

void DragonSmallState::PlainBegin() {
    if (_visuals) _visuals->Set(_acquirable);
    // The pad goes live only with something left to pay: 1 owed turns it on, 0 keeps it off.
    if (_pad) _pad->Live(_acquirable && _acquirable->Owed() > 0);
    if (_baby) _baby->Begin();
    // Comes last so that the visuals, pad and baby are set up before a completed purchase can lead
    // to Evolve.
    if (_acquirable) _acquirable->CompleteIfNothingOwed();
}

void DragonSmallState::Reveal() {
    const bool waiting = _release.WaitForScreen([this] { Release(); });
    if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->FollowPlayerSmooth();
    if (_baby) _baby->Unlock();
    if (!waiting) _release.Now();
}

void DragonSmallState::Release() {
    _sequence = false;
    if (_acquirable) _acquirable->Paused(false);
    // Begins the baby a second time, which takes it out of the hatch pose.
    PlainBegin();
}

void DragonSmallState::Tick() {
    if (_acquirable) _acquirable->Tick();
    if (_baby) _baby->Tick();
}

void DragonSmallState::Evolve() {
    if (_pad) _pad->Live(false);
    Moments::Feel(Moment::Evolved);
    const engine::Vec3 at = _baby ? _baby->GetTransform().Position() : GetTransform().Position();
    if (_grownState) {
        // Must be set before the switch below, because the adult stage's Begin reads the flag to
        // choose its evolution sequence.
        _grownState->Unlock();
        // Counted in the store now: the reveal is only the showing of it.
        if (AdultDragon* adult = _grownState->Adult())
            if (Dragon* dragon = adult->Get()) dragon->Reserve();
    }
    MoveOn(_evolutionPlayer, at, _wait, [this] { _states->Set<DragonGrownState>(); });
}

void DragonSmallState::End() {
    if (_object) _object->SetActive(false);
    if (_pad) _pad->Live(false);
    // The purchase itself is kept, so Purchase() still returns it after the stage has ended.
    StopListening();
}

void DragonSmallState::StopListening() {
    if (_acquirable) _acquirable->OnAcquired().Unsubscribe(this, &DragonSmallState::Evolve);
}

}  // namespace Hatchvale
