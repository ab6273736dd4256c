#pragma once
// The grown stage of a pet: it flies high over the map while its store fills, flies back to hover
// over its nest when the store is full and waits there, gathering nothing, until the player has
// collected it; a second later it takes off again. Driven by its pet's grown state; everything it
// needs is made once, in Initialize.
#include <memory>

#include "engine/core/Math.h"
#include "game/dragons/DragonStage.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class AdultReturnToNestState;
class AdultWaitInNestState;
class FlyAroundTheMapState;
class HarvesterDetector;
class IResourceParticlePlayer;
class Map;
class WaitBeforeLiftoffState;
class WaitTime;

class AdultDragon : public DragonStage {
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

    // A point `offsetY` above a land of the current map at least `distance` from `from`.
    engine::Vec3 GetRandomPosition(float offsetY, float distance, engine::Vec3 from) const;

    // Authored.
    void SetWait(WaitTime* wait) { _wait = wait; }
    // The map to fly over; by default the one the level flow built.
    void SetMap(Map* map) { _map = map; }

private:
    void PlaceAtLiftoff();

    WaitTime* _wait = nullptr;
    Map* _map = nullptr;
    engine::Transform* _transform = nullptr;

    std::unique_ptr<WaitBeforeLiftoffState> _waitBeforeLiftoff;
    std::unique_ptr<FlyAroundTheMapState> _flyAround;
    std::unique_ptr<AdultReturnToNestState> _returnToNest;
    std::unique_ptr<AdultWaitInNestState> _waitInNest;
};

}  // namespace Hatchvale
