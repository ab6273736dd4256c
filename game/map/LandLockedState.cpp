#include "game/map/LandLockedState.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/core/Debugger.h"
#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/economy/Acquirable.h"
#include "game/economy/IAcquirableVisuals.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/economy/ResourceFactory.h"
#include "game/map/ILand.h"
#include "game/map/ILandPriceTag.h"
#include "game/map/LandUnlockedState.h"
#include "game/map/PayPads.h"

namespace Hatchvale {

void LandLockedState::ShowLook(bool shown) {
    if (_obj) _obj->SetActive(shown);
    if (_pads && !shown) _pads->Hide();
}

void LandLockedState::Initialize(LandNeighbours& neighbours, ILand& land) {
    _land = &land;
    ShowLook(false);
    _neighbours = &neighbours;
    if (_pads) _pads->Initialize(neighbours);
}

void LandLockedState::Lock() { ShowLook(false); }

void LandLockedState::Begin(bool /*starting*/) {
    ShowLook(true);
    if (!_land || !_neighbours) {
        Debugger::Logger<WarningLogger>().Log(
            "LandLockedState :: " + Object().Name() + " began before its land gave it the neighbours. Must Fix.",
            &Object());
        return;
    }
    if (_player) _player->Initialize(_resource);

    std::shared_ptr<IAcquirable> previous = std::move(_acquirable);
    IAcquirableVisuals* tag = _visuals ? &_visuals->Visuals() : nullptr;
    if (ResourceFactory* factory = MonoServices::Get<ResourceFactory>())
        _acquirable = factory->Get(_type, _resource, _detector, _required, _player, tag, _land->Path());
    if (_visuals) {
        _visuals->Initialize(_resource, *_neighbours);
        // The tag lets go of the previous purchase before that one is dropped.
        if (_acquirable) tag->Set(_acquirable);
    }
    previous.reset();

    if (_acquirable) {
        _acquirable->OnAcquired().Subscribe(this, &LandLockedState::Transition);
        _subscribed = true;
    }
    // Only a purchase that drains a balance is paid by standing somewhere; one reached by a count
    // of lands or dragons opens by itself.
    if (_pads) _pads->Paid(dynamic_cast<const Hatchvale::Acquirable*>(_acquirable.get()) != nullptr);
    if (std::shared_ptr<IAcquirable> acquirable = _acquirable) acquirable->CompleteIfNothingOwed();
}

void LandLockedState::Tick() {
    // A local owner keeps the purchase alive through whatever its completion sets off; a tick
    // while nobody pays sets nothing off, and needs none (taking one is two atomic operations,
    // for every locked land every frame).
    if (IAcquirable* idle = _acquirable.get(); idle && !idle->Paying())
        idle->Tick();
    else if (std::shared_ptr<IAcquirable> acquirable = _acquirable)
        acquirable->Tick();
    if (_visuals) _visuals->Visuals().Tick();
    if (_pads) _pads->Tick();
}

void LandLockedState::Transition() {
    if (_states) _states->Set<LandUnlockedState>();
    OnBought.Raise();
}

void LandLockedState::End() {
    ShowLook(false);
    if (_subscribed && _acquirable) _acquirable->OnAcquired().Unsubscribe(this, &LandLockedState::Transition);
    _subscribed = false;
    if (_audio)
        if (Audio* audio = _audio->Get<Audio>(PoolCopy::Active)) audio->Play();
}

}  // namespace Hatchvale
