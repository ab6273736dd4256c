#pragma once
// The small stage of a pet: it roams its land while its store fills, runs to the player who comes
// by and hops next to them while the store is handed over, walks home to rest when the store is
// full, and roars for the camera when it hatches. Driven by its pet's small state; everything it
// needs is made once, in Initialize.
#include <memory>

#include "engine/scene/Component.h"

namespace Hatchvale {

class Audio;
class Dragon;
class DragonAnimator;
class DragonEvolutionState;
class DragonType;
class Followable;
class GoToHarvesterState;
class HarvesterDetector;
class ILand;
class IResourceParticlePlayer;
class IStateMachine;
class Mover;
class Nest;
class ResourceAccumulator;
class ReturnToNestState;
class RunAroundState;
class StateMachine;
class WaitForHarvesterState;
class WaitInNestState;

class BabyDragon : public engine::Component {
public:
    BabyDragon();
    ~BabyDragon() override;

    void Initialize(HarvesterDetector* detector, Nest* nest, IResourceParticlePlayer* player, ILand& land);
    // Hands the store to the nest and starts roaming.
    void Begin();
    void Tick();
    void Evolve();
    // One more dragon of this kind raised.
    void Unlock();
    Dragon* Get() const;
    void PlaySound();

    const DragonType* Type() const { return _type; }
    ResourceAccumulator* Accumulator() const { return _accumulator.get(); }
    // Null before Initialize.
    IStateMachine* States() const;
    Followable* GetFollowable() const { return _followable; }

    // Authored.
    void SetType(const DragonType* type) { _type = type; }
    void SetAnimator(DragonAnimator* animator) { _animator = animator; }
    void SetMover(Mover* mover) { _mover = mover; }
    void SetFollowable(Followable* followable) { _followable = followable; }
    void SetAudio(Audio* audio) { _audio = audio; }

private:
    const DragonType* _type = nullptr;
    DragonAnimator* _animator = nullptr;
    Mover* _mover = nullptr;
    Followable* _followable = nullptr;
    Audio* _audio = nullptr;
    Nest* _nest = nullptr;

    std::unique_ptr<ResourceAccumulator> _accumulator;
    std::unique_ptr<RunAroundState> _runAround;
    std::unique_ptr<WaitForHarvesterState> _waitForHarvester;
    std::unique_ptr<GoToHarvesterState> _goToHarvester;
    std::unique_ptr<ReturnToNestState> _returnToNest;
    std::unique_ptr<WaitInNestState> _waitInNest;
    std::unique_ptr<DragonEvolutionState> _evolution;
    std::unique_ptr<StateMachine> _states;
};

}  // namespace Hatchvale
