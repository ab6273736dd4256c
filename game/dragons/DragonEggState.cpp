/*
 * Sells the egg: Begin creates a purchase for the required amount, Tick drives it, and its
 * acquired signal calls Hatch. Hatch unlocks the small state, reserves the dragon in its record
 * and leaves the switch to the baby to MoveOn. Initialize must run before Begin, which reads the
 * land without a check.
 */
#include "game/dragons/DragonEggState.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Moments.h"
#include "game/core/IStateMachine.h"
#include "game/core/WaitTime.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/PetPayPad.h"
#include "game/economy/Acquirable.h"
#include "game/economy/IAcquirableVisuals.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/ILand.h"

namespace Hatchvale {

DragonEggState::DragonEggState() = default;
DragonEggState::~DragonEggState() { StopListening(); }

void DragonEggState::Initialize(const ResourceType* type, int required, DragonSmallState* smallState, ILand& land) {
    _type = type;
    _required = required;
    _smallState = smallState;
    _land = &land;
    if (_acquires) _acquires->Initialize(type);
    if (_visuals) _visuals->SetActive(false);
}

void DragonEggState::Begin(bool /*starting*/) {
    if (_resourcePlayer) _resourcePlayer->Initialize(_type);
    if (_visuals) _visuals->SetActive(true);
    // A purchase from an earlier Begin may still be held, and it must not call Hatch once it is
    // replaced.
    StopListening();
    _acquirable = std::make_shared<Acquirable>(AcquireType::Resource, _type, _detector, _required, _resourcePlayer,
                                               _acquires, _land->Path() + PATH);
    _acquirable->OnAcquired().Subscribe(this, &DragonEggState::Hatch);
    if (_acquires) _acquires->Set(_acquirable);
    if (_pad) _pad->Live(true);
    // Stays last: if this completes the purchase at once, Hatch has to be subscribed already, and
    // the pad it switches off must not be switched on again afterwards.
    _acquirable->CompleteIfNothingOwed();
}

void DragonEggState::Tick() {
    if (_acquirable) _acquirable->Tick();
}

void DragonEggState::Hatch() {
    // Switched off here and not left to End, which runs only when the stage is left, after the
    // wait handed to MoveOn.
    if (_pad) _pad->Live(false);
    Moments::Feel(Moment::EggHatched);
    const engine::Vec3 at = _visuals ? _visuals->GetTransform().Position() : GetTransform().Position();
    if (_smallState) {
        _smallState->Unlock();
        // Counted in the store now: the reveal is only the showing of it.
        if (BabyDragon* baby = _smallState->Baby())
            if (Dragon* dragon = baby->Get()) dragon->Reserve();
    }
    // The callback captures this stage, so the stage has to be alive when the callback runs.
    MoveOn(_player, at, _wait, [this] { _states->Set<DragonSmallState>(); });
}

void DragonEggState::End() {
    if (_visuals) _visuals->SetActive(false);
    if (_pad) _pad->Live(false);
    StopListening();
}

void DragonEggState::StopListening() {
    // The purchase is shared with _acquires and may outlive this stage; unsubscribing, from the
    // destructor too, keeps it from calling into a destroyed object.
    if (_acquirable) _acquirable->OnAcquired().Unsubscribe(this, &DragonEggState::Hatch);
}

}  // namespace Hatchvale
