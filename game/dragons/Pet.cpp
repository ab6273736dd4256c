/*
 * Wires the three stages to each other and puts them into one saved state machine, which Begin and
 * Tick then drive. Initialize has to run first: without it, or when a stage is absent, there is no
 * machine and both calls do nothing.
 */
#include "game/dragons/Pet.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/PetPayPad.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/ILand.h"
#include "game/persistence/SaveableStateMachine.h"

namespace Hatchvale {

Pet::Pet() = default;
// Defined here, where SaveableStateMachine is a complete type, as unique_ptr needs to delete it.
Pet::~Pet() = default;

void Pet::Initialize(ILand& land) {
    if (!_egg || !_small || !_grown) {
        Debugger::Logger<WarningLogger>().Log("Pet :: " + Object().Name() + " lacks one of its three stages. Must Fix.",
                                              &Object());
        return;
    }
    if (_pad) {
        _pad->Place(land.GetPositionWithOffsetY(0), GetTransform().Position());
        _pad->Live(false);
    }
    _egg->Initialize(_resource, _requiredEgg, _small, land);
    _small->Initialize(_resource, _requiredBaby, _player, _grown, land);
    // The adult gets the baby dragon's own transform, or the small stage's when no BabyDragon is
    // found.
    BabyDragon* baby = _small->Object().GetComponentInChildren<BabyDragon>(true);
    _grown->Initialize(_player, baby ? &baby->GetTransform() : &_small->GetTransform(), land.Path());
    // Made before the machine, which is built on it, and declared before it, so it is also
    // destroyed after it.
    _persistence.emplace(land.Path() + SUFFIX, DragonEggState::NAME);
    _states = std::make_unique<SaveableStateMachine>(std::initializer_list<ISaveableState*>{_egg, _small, _grown},
                                                     *_persistence, *_egg);
}

void Pet::Begin() {
    if (_states) _states->Begin();
}

void Pet::Tick() {
    if (_states) _states->Tick();
}

}  // namespace Hatchvale
