#pragma once
// The adult stage of a pet, the last one: it has no price. Entered from an evolution it first
// plays the evolution sequence (the player held still, the camera on the adult flying above the
// baby's place, two seconds later the kind counted and the evolutions screen opened) and sets the
// adult to work once that screen is closed; entered from the save it starts at once.
#include <string>

#include "game/dragons/PetStage.h"
#include "game/dragons/PetRelease.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Hatchvale {

class AdultDragon;
class HarvesterDetector;
class IResourceParticlePlayer;
class Nest;
class WaitTime;

class DragonGrownState : public PetStage {
public:
    static inline const std::string NAME = "_Pet_Grown_State";
    static constexpr float REVEAL_AFTER = 2;
    // Between the land's path and a resource's name: the key of what the adult's store holds.
    static constexpr const char* STORE = "_Adult_Store_";

    // `transform` is the adult's lift-off point; the adult's store is kept under `path` (the
    // land's), or not kept when it is empty.
    void Initialize(IResourceParticlePlayer* player, engine::Transform* transform, const std::string& path = {});
    void Unlock() { _unlock = true; }

    const std::string& Name() const override { return NAME; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

    AdultDragon* Adult() const { return _adult; }
    HarvesterDetector* Detector() const { return _detector; }
    engine::SceneObject* Visuals() const { return _visuals; }
    bool InSequence() const { return _sequence; }

    // Authored.
    void SetNest(Nest* nest) { _nest = nest; }
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetWait(WaitTime* wait) { _wait = wait; }

private:
    void Reveal();
    void Release();

    Nest* _nest = nullptr;
    HarvesterDetector* _detector = nullptr;
    engine::SceneObject* _visuals = nullptr;
    WaitTime* _wait = nullptr;

    AdultDragon* _adult = nullptr;
    IResourceParticlePlayer* _player = nullptr;
    bool _unlock = false;
    bool _sequence = false;
    PetRelease _release;
};

}  // namespace Hatchvale
