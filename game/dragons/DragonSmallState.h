#pragma once
// The baby stage of a pet: the baby at work with the price of its evolution. Entered from a hatch
// it first plays the hatch sequence (the player held still, the camera on the roaring baby, two
// seconds later the kind counted and the evolutions screen opened) and shows its price once that
// screen is closed; entered from the save it starts at once. Paid in full, it evolves and the pet
// moves on to the adult a hundredth of a second later.
#include <memory>
#include <string>

#include "game/dragons/PetStage.h"
#include "game/dragons/PetRelease.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Acquirable;
class BabyDragon;
class DragonGrownState;
class EvolutionEffectsPlayer;
class HarvesterDetector;
class IAcquirableVisuals;
class ILand;
class IResourceParticlePlayer;
class Nest;
class PetPayPad;
class ResourceParticlePlayer;
class ResourceType;
class WaitTime;

class DragonSmallState : public PetStage {
public:
    static inline const std::string NAME = "_Pet_Small_State";
    static constexpr const char* PATH = "_Dragon_Small_State";
    static constexpr float REVEAL_AFTER = 2;

    DragonSmallState();
    ~DragonSmallState() override;

    void Initialize(const ResourceType* type, int required, IResourceParticlePlayer* player,
                    DragonGrownState* grownState, ILand& land);
    // The next Begin plays the hatch sequence.
    void Unlock() { _unlock = true; }

    const std::string& Name() const override { return NAME; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

    Acquirable* Purchase() const { return _acquirable.get(); }
    BabyDragon* Baby() const { return _baby; }
    HarvesterDetector* Detector() const { return _detector; }
    // Where the evolution is paid: the pad's detector, or the baby's own without a pad.
    HarvesterDetector* PayDetector() const;
    engine::SceneObject* Visuals() const { return _object; }
    // Between the hatch and the closing of the evolutions screen.
    bool InSequence() const { return _sequence; }

    // Authored.
    void SetObject(engine::SceneObject* object) { _object = object; }
    void SetVisuals(IAcquirableVisuals* visuals) { _visuals = visuals; }
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    // Shown while the evolution's price is live.
    void SetPad(PetPayPad* pad) { _pad = pad; }
    void SetNest(Nest* nest) { _nest = nest; }
    void SetEvolutionPlayer(EvolutionEffectsPlayer* player) { _evolutionPlayer = player; }
    void SetWait(WaitTime* wait) { _wait = wait; }
    void SetUIParticlePlayer(ResourceParticlePlayer* player) { _UIParticlePlayer = player; }

private:
    void PlainBegin();
    void Reveal();
    void Release();
    void Evolve();
    void StopListening();

    engine::SceneObject* _object = nullptr;
    IAcquirableVisuals* _visuals = nullptr;
    PetPayPad* _pad = nullptr;
    HarvesterDetector* _detector = nullptr;
    Nest* _nest = nullptr;
    EvolutionEffectsPlayer* _evolutionPlayer = nullptr;
    WaitTime* _wait = nullptr;
    ResourceParticlePlayer* _UIParticlePlayer = nullptr;

    const ResourceType* _type = nullptr;
    int _required = 0;
    bool _unlock = false;
    bool _sequence = false;
    std::shared_ptr<Acquirable> _acquirable;
    ILand* _land = nullptr;
    BabyDragon* _baby = nullptr;
    DragonGrownState* _grownState = nullptr;
    IResourceParticlePlayer* _player = nullptr;
    PetRelease _release;
};

}  // namespace Hatchvale
