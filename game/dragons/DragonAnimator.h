#pragma once
// Switches a dragon model between its animations. The graphs authored for dragon models select
// their animation through one integer parameter; the names and codes here are what those graphs
// listen to.
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Hatchvale {

class DragonAnimator : public engine::Component {
public:
    static constexpr const char* ANIMATION = "animation";
    static constexpr const char* SPEED_NAME = "speed";
    static constexpr const char* PLAYER_NEARBY = "player_nearby";
    static constexpr int IDLE = 1;
    static constexpr int FLY = 2;
    static constexpr int ROAR = 5;
    static constexpr int JUMP = 6;
    static constexpr int REST = 8;
    static constexpr int WALK = 9;
    static constexpr int RUN = 12;

    void Idle() { Set(IDLE); }
    void Fly() { Set(FLY); }
    void Roar() { Set(ROAR); }
    void Jump() { Set(JUMP); }
    void Rest() { Set(REST); }
    void Walk() { Set(WALK); }
    void Run() { Set(RUN); }
    void SetNearby(bool nearby);
    // A sleeping dragon's graph plays at speed 1, an awake one at 0.
    void SetSleep(bool sleep) { SetMove(sleep ? 1.f : 0.f); }
    void SetMove(float speed);

    // Authored.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::Animator* GetAnimator() const { return _animator; }

private:
    void Set(int animation);

    engine::Animator* _animator = nullptr;
};

}  // namespace Hatchvale
