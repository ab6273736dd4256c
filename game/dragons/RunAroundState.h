#pragma once
// The baby roams its land and the unlocked lands around it, a new spot every two seconds, until the
// player comes by or its store is full.
#include "engine/core/Math.h"
#include "game/dragons/BabyMoveState.h"

namespace Hatchvale {

class LandNeighbours;
class ResourceAccumulator;

class RunAroundState : public BabyMoveState {
public:
    static constexpr float SPEED = 4.5f;
    static constexpr float ROTATION_SPEED = 13;
    static constexpr float ARRIVED = 0.1f;     // this close to its spot it stands idle
    static constexpr float REFRESH_EVERY = 2;  // seconds between two spots
    RunAroundState(HarvesterDetector* detector, DragonAnimator* animator, LandNeighbours* neighbours, Mover* mover,
                   ResourceAccumulator* accumulator);

    void Begin(bool starting) override;
    void Tick() override;

private:
    LandNeighbours* _neighbours;
    ResourceAccumulator* _accumulator;
    engine::Vec3 _position{};
    float _timer = 0;
};

}  // namespace Hatchvale
