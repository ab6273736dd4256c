#pragma once
// Runs an AnimatorController on a scene object: keeps the parameter values, advances the current
// state's normalised time on the scaled clock and follows the first transition whose conditions
// hold. The graph is compiled once when it is given (names resolved to indices), so setting a
// parameter or switching a state in steady play allocates nothing.
//
// Parameters are addressed by name or by the id StringToHash gives for the name; the id is the
// same for a name in every animator. Each tick follows at most one transition; a trigger is
// consumed by the transition it lets through and otherwise stays set until ResetTrigger.
// Unknown names and wrongly typed sets are content mistakes: logged once per name, then ignored.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    // Raised with the state's name each time a state is entered, the default one included.
    Signal<const std::string&> OnStateEntered;

    // The same id for the same name, for the whole run.
    static int StringToHash(std::string_view name);

    // Compiles the graph; the animator enters the default state on its next tick. The controller
    // must outlive the animator.
    void Controller(const AnimatorController* controller);
    const AnimatorController* Controller() const { return _controller; }

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);

    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    // Whether a trigger is pending.
    bool GetTrigger(std::string_view name) const { return GetTrigger(StringToHash(name)); }
    bool GetTrigger(int id) const;
    bool HasParameter(std::string_view name) const;

    // Empty before the first tick and without a controller.
    const std::string& CurrentState() const;
    const std::string& CurrentClip() const;
    // Seconds of one pass of the current state's clip; 0 before the first tick.
    float CurrentDuration() const;
    // Time in the current state over its duration: grows past 1 while a looping clip repeats
    // (the whole part counts the loops), stays at 1 once a clip that does not loop has ended.
    float NormalizedTime() const { return _normalizedTime; }

    // Enters a state directly, as a transition would (enter signal, time from 0).
    void Play(std::string_view state);
    // One step of the graph: enters the default state if none is current yet, advances time and
    // follows at most one transition. Update calls it with the scaled frame time.
    void Advance(float deltaTime);

    void Update() override;
    void OnEnable() override;

private:
    struct Parameter {
        int id;
        AnimatorParameterType type;
        float value;
        float defaultValue;
    };
    struct Condition {
        int parameter;  // index into _parameters
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to;  // index into the controller's states
        std::vector<Condition> conditions;
        float exitTime;
    };
    struct State {
        std::vector<Transition> transitions;
    };

    int Find(int id, AnimatorParameterType type) const;
    void Report(int id, std::string_view problem) const;
    bool Holds(const Transition& transition) const;
    bool TryFollow(const std::vector<Transition>& transitions, bool fromAnyState);
    void Enter(int state);
    Transition Compile(const AnimatorTransition& authored, std::string_view from);

    const AnimatorController* _controller = nullptr;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
    int _default = -1;
    int _current = -1;
    float _time = 0;
    float _normalizedTime = 0;
    mutable std::vector<int> _reported;  // ids already logged, so a bad name logs once
};

}  // namespace engine
