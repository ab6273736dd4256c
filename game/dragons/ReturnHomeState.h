#pragma once
// A dragon with a full store goes back to its nest: the baby walks to it, the adult flies to
// hover over it. Each says how it moves and where it waits once there.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class Mover;
class Nest;

class ReturnHomeState : public DragonState {
public:
    static constexpr float SPEED = 4.5f;
    static constexpr float ROTATION_SPEED = 13;
    static constexpr float SMALL_DISTANCE = 0.03f;
    ReturnHomeState(Mover* mover, DragonAnimator* animator, Nest* nest);

protected:
    // Aims at where the nest stands now.
    void AimAtNest();
    // One step toward the aim; true once there.
    bool Arrived();

    DragonAnimator* _animator;
    Nest* _nest;
    Mover* _mover;
    engine::Vec3 _position{};
};

}  // namespace Hatchvale
