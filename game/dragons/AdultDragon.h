#pragma once
// The grown stage of a pet: it flies high over the map while its store fills, flies back to hover
// over its nest when the store is full and waits there, gathering nothing, until the player has
// collected it; a second later it takes off again. Driven by its pet's grown state; everything it
// needs is made once, in Initialize.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class AdultReturnToNestState;
class AdultWaitInNestState;
class Audio;
class Dragon;
class DragonAnimator;
class DragonType;
class FlyAroundTheMapState;
class Followable;
class HarvesterDetector;
class IResourceParticlePlayer;
class IStateMachine;
class Map;
class Mover;
class Nest;
class ResourceAccumulator;
class StateMachine;
class WaitBeforeLiftoffState;
class WaitTime;

class AdultDragon : public engine::Component {
public:
    static constexpr float DURATION = 1;            // seconds of the pause before lift-off
    static constexpr float VERTICAL_OFFSET = 3.5f;  // flight height at the lift-off point and the nest

    AdultDragon();
    ~AdultDragon() override;

    // `transform` is the lift-off point: the baby of the same pet.
    void Initialize(HarvesterDetector* detector, Nest* nest, IResourceParticlePlayer* player,
                    engine::Transform* transform);
    void Begin();
    // Flying above the lift-off point, without starting to work (the evolution sequence).
    void BeginEvolve();
    void Tick();
    void Unlock();
    Dragon* Get() const;
    void PlaySound();

    // A point `offsetY` above a land of the current map at least `distance` from `from`.
    engine::Vec3 GetRandomPosition(float offsetY, float distance, engine::Vec3 from) const;

    Followable* GetFollowable() const { return _followable; }
    const DragonType* Type() const { return _type; }
    ResourceAccumulator* Accumulator() const { return _accumulator.get(); }
    IStateMachine* States() const;

    // Authored.
    void SetType(const DragonType* type) { _type = type; }
    void SetAnimator(DragonAnimator* animator) { _animator = animator; }
    void SetMover(Mover* mover) { _mover = mover; }
    void SetWait(WaitTime* wait) { _wait = wait; }
    void SetFollowable(Followable* followable) { _followable = followable; }
    void SetAudio(Audio* audio) { _audio = audio; }
    // The map to fly over; by default the one the level flow built.
    void SetMap(Map* map) { _map = map; }

private:
    void PlaceAtLiftoff();

    const DragonType* _type = nullptr;
    DragonAnimator* _animator = nullptr;
    Mover* _mover = nullptr;
    WaitTime* _wait = nullptr;
    Followable* _followable = nullptr;
    Audio* _audio = nullptr;
    Map* _map = nullptr;
    Nest* _nest = nullptr;
    engine::Transform* _transform = nullptr;

    std::unique_ptr<ResourceAccumulator> _accumulator;
    std::unique_ptr<WaitBeforeLiftoffState> _waitBeforeLiftoff;
    std::unique_ptr<FlyAroundTheMapState> _flyAround;
    std::unique_ptr<AdultReturnToNestState> _returnToNest;
    std::unique_ptr<AdultWaitInNestState> _waitInNest;
    std::unique_ptr<StateMachine> _states;
};

}  // namespace Hatchvale
