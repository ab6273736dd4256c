#pragma once
// A baby with a full store walks back to its nest.
#include "engine/core/Math.h"
#include "game/core/IState.h"

namespace Hatchvale {

class DragonAnimator;
class Mover;
class Nest;

class ReturnToNestState : public IState {
public:
    static constexpr float SPEED = 4.5f;
    static constexpr float ROTATION_SPEED = 13;
    static constexpr float SMALL_DISTANCE = 0.03f;
    ReturnToNestState(Mover* mover, DragonAnimator* animator, Nest* nest);

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    IStateMachine* _states = nullptr;
    DragonAnimator* _animator;
    Nest* _nest;
    Mover* _mover;
    engine::Vec3 _position{};
};

}  // namespace Hatchvale
