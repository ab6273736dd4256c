#pragma once
// Drives the player character's animation graph: its walking speed and its attack swing.
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Hatchvale {

class MainAnimator : public engine::Component {
public:
    static constexpr const char* SPEED_NAME = "Speed";
    static constexpr const char* ATTACK_NAME = "attack";

    void SetSpeed(float speed);
    void Attack(bool attack);

    // Authored.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::Animator* GetAnimator() const { return _animator; }

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace Hatchvale
