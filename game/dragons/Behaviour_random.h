#pragma once
// Gives each entry into certain states of a creature's graph two fresh random float parameters,
// so that an animation repeated over and over does not play the same way every time.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Random;
}  // namespace engine

namespace Hatchvale {

class Behaviour_random : public engine::Component {
public:
    // Authored: the float parameter set to a value in 0 ... 1 and the one set to a value in
    // 0.5 ... 1 on each entry.
    std::string float_name;
    std::string pause_name;

    // Authored: the graph and the states that vary.
    void SetAnimator(engine::Animator* animator);
    void SetStates(std::vector<std::string> states) { _states = std::move(states); }
    // Defaults to the main random source.
    void SetRandom(engine::Random* random) { _random = random; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Entered(const std::string& state);

    engine::Animator* _animator = nullptr;
    engine::Animator* _subscribed = nullptr;
    engine::Random* _random = nullptr;
    std::vector<std::string> _states;
};

}  // namespace Hatchvale
