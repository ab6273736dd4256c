#pragma once
// The adult flies high over the whole map while its store fills, toward a new far point every two
// seconds; a full store sends it home.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class AdultDragon;
class DragonAnimator;
class Mover;
class ResourceAccumulator;

class FlyAroundTheMapState : public DragonState {
public:
    static constexpr float REFERESH_EVERY = 2;
    static constexpr float SPEED = 7;
    static constexpr float ROTATION_SPEED = 13;
    static constexpr float OFFSET_Y = 8;
    static constexpr float DISTANCE_TO_NEXT_POSITION = 9;
    FlyAroundTheMapState(ResourceAccumulator* accumulator, AdultDragon* adult, Mover* mover, DragonAnimator* animator);

    void Begin(bool starting) override;
    void Tick() override;

private:
    ResourceAccumulator* _accumulator;
    AdultDragon* _adult;
    Mover* _mover;
    DragonAnimator* _animator;
    float _timer = 0;
    engine::Vec3 _position{};
};

}  // namespace Hatchvale
