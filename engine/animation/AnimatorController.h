#pragma once
// The authored graph an Animator runs: its parameters, its states (each naming the procedural
// clip the drawing back end plays while it is current), the transitions between them and the
// state it starts in. Plain data, so a model's graph is written as one aggregate in a recipe.
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Starting value; bools and triggers read it as set when non-zero.
    float defaultValue = 0;
};

enum class AnimatorConditionMode {
    If,        // bool set, or trigger pending
    IfNot,     // bool clear
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    // Every condition must hold. A transition without conditions needs an exit time.
    std::vector<AnimatorCondition> conditions;
    // When not negative, the transition waits until the state's normalised time reaches it.
    float exitTime = -1;
};

struct AnimatorState {
    std::string name;
    std::string clip;
    float duration = 1;  // seconds of one pass of the clip
    bool loop = true;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, from whatever state is current; one
    // that leads to the current state is skipped, so it does not restart the state every frame.
    std::vector<AnimatorTransition> anyState;
    // The state entered first; the first state when empty.
    std::string defaultState;
};

}  // namespace engine
