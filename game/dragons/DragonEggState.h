#pragma once
// The egg stage of a pet: the egg with its price tag. Paid in full, it hatches (the two bursts)
// and the pet moves on to its baby a hundredth of a second later, which plays the hatch sequence.
#include <memory>
#include <string>

#include "game/dragons/PetStage.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Acquirable;
class DragonSmallState;
class EvolutionEffectsPlayer;
class Followable;
class HarvesterDetector;
class PetPayPad;
class IAcquirableVisuals;
class ILand;
class ResourceParticlePlayer;
class ResourceType;
class WaitTime;

class DragonEggState : public PetStage {
public:
    static inline const std::string NAME = "_Pet_Egg_State";
    // The price's key is the land's path + this + the purchase's own suffix.
    static constexpr const char* PATH = "_Dragon_Egg_State";

    DragonEggState();
    ~DragonEggState() override;

    void Initialize(const ResourceType* type, int required, DragonSmallState* smallState, ILand& land);

    const std::string& Name() const override { return NAME; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

    // The purchase in progress; null outside this stage.
    Acquirable* Purchase() const { return _acquirable.get(); }
    HarvesterDetector* Detector() const { return _detector; }
    engine::SceneObject* Visuals() const { return _visuals; }

    // Authored.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    // Shown while the egg is for sale; the detector is then the pad's.
    void SetPad(PetPayPad* pad) { _pad = pad; }
    void SetAcquires(IAcquirableVisuals* acquires) { _acquires = acquires; }
    void SetWait(WaitTime* wait) { _wait = wait; }
    void SetPlayer(EvolutionEffectsPlayer* player) { _player = player; }
    void SetFollowable(Followable* followable) { _followable = followable; }
    void SetResourcePlayer(ResourceParticlePlayer* player) { _resourcePlayer = player; }

private:
    void Hatch();
    void StopListening();

    engine::SceneObject* _visuals = nullptr;
    HarvesterDetector* _detector = nullptr;
    PetPayPad* _pad = nullptr;
    IAcquirableVisuals* _acquires = nullptr;
    WaitTime* _wait = nullptr;
    EvolutionEffectsPlayer* _player = nullptr;
    Followable* _followable = nullptr;
    ResourceParticlePlayer* _resourcePlayer = nullptr;

    std::shared_ptr<Acquirable> _acquirable;
    ILand* _land = nullptr;
    const ResourceType* _type = nullptr;
    DragonSmallState* _smallState = nullptr;
    int _required = 0;
};

}  // namespace Hatchvale
