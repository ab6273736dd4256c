#pragma once
// Turns the swing clip of the character's animation graph into contacts: the hit volume is live
// during a window of every pass of the attack state, so each swing lands one hit on what it
// touches, and it is off whenever the character is not swinging.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Hatchvale {

class HarvestSwing : public engine::Component {
public:
    // Authored: the graph, the state that swings, the hit volume, and the part of each pass of the
    // state (as fractions of it) during which the blow lands.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetState(std::string state) { _state = std::move(state); }
    void SetVolume(engine::Collider* volume);
    void SetWindow(float from, float to) {
        _from = from;
        _to = to;
    }

    bool Live() const;

    void Update() override;

private:
    engine::Animator* _animator = nullptr;
    engine::Collider* _volume = nullptr;
    std::string _state = "attack";
    float _from = 0.4f;
    float _to = 0.6f;
};

}  // namespace Hatchvale
