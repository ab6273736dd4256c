#pragma once
// A dragon that lives on one land, from egg to baby to adult, each stage bought in one resource.
// The stage and what is left of each price are saved under the land's path, so a pet comes back
// as it was left, without replaying any sequence. A land carries at most one pet.
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/map/IInitializableByLand.h"
#include "game/persistence/PreferencesStringPersistence.h"

namespace Hatchvale {

class DragonEggState;
class DragonGrownState;
class DragonSmallState;
class PetPayPad;
class ResourceParticlePlayer;
class ResourceType;
class SaveableStateMachine;

class Pet : public engine::Component, public IInitializableByLand {
public:
    static constexpr const char* SUFFIX = "_Pet_State";

    Pet();
    ~Pet() override;

    void Initialize(ILand& land) override;
    void Begin() override;
    void Tick() override;

    // Null before Initialize.
    SaveableStateMachine* States() const { return _states.get(); }
    DragonEggState* Egg() const { return _egg; }
    DragonSmallState* Small() const { return _small; }
    DragonGrownState* Grown() const { return _grown; }
    // Where the egg and the baby's evolution are paid; null when authored without one.
    PetPayPad* Pad() const { return _pad; }
    const ResourceType* Resource() const { return _resource; }
    int RequiredEgg() const { return _requiredEgg; }
    int RequiredBaby() const { return _requiredBaby; }

    // Authored.
    void SetStates(DragonEggState* egg, DragonSmallState* small, DragonGrownState* grown) {
        _egg = egg;
        _small = small;
        _grown = grown;
    }
    void SetPlayer(ResourceParticlePlayer* player) { _player = player; }
    void SetPad(PetPayPad* pad) { _pad = pad; }
    void SetResource(const ResourceType* resource) { _resource = resource; }
    void SetRequiredEgg(int required) { _requiredEgg = required; }
    void SetRequiredBaby(int required) { _requiredBaby = required; }

private:
    DragonEggState* _egg = nullptr;
    DragonSmallState* _small = nullptr;
    DragonGrownState* _grown = nullptr;
    ResourceParticlePlayer* _player = nullptr;
    PetPayPad* _pad = nullptr;
    const ResourceType* _resource = nullptr;
    int _requiredEgg = 0;
    int _requiredBaby = 0;

    std::optional<PreferencesStringPersistence> _persistence;
    std::unique_ptr<SaveableStateMachine> _states;
};

}  // namespace Hatchvale
