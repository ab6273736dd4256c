/*
 * Turns an authored controller graph into tables of indices and steps through them tick by tick.
 * Controller resolves parameter and state names up front with the help of Compile, so that Holds
 * and TryFollow work on plain indices while the graph runs. Update hands the frame time to
 * Advance, which moves the current state's time on, then tries the any-state transitions and after
 * them the state's own. A switch of state goes through Enter, whether a transition or Play asked
 * for it. Setters and getters look parameters up with Find, and the table of name ids is shared
 * between animators.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Ids count up from 0 in the order names are first seen, and `names[id]` points at the key held in
// `ids`, so each string is stored once. This relies on the map leaving its keys in place as it
// grows and on no entry being erased.
struct NameTable {
    StringMap<int> ids;
    std::vector<const std::string*> names;
};

NameTable& Names() {
    static NameTable table;
    return table;
}

// Callers can pass in any int as an id, so one that was never handed out, such as -1, gives "?"
// instead of an index outside the table.
const std::string& NameOf(int id) {
    static const std::string unknown = "?";
    const NameTable& table = Names();
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return unknown;
    return *table.names[static_cast<std::size_t>(id)];
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "?";
}

// Gives the getters something that outlives the call to return by reference while no state is
// current.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

// The id is the table's size before the name goes in: the first name gets 0, the next 1. It is a
// serial number and not a computed hash, so two names cannot collide, but the value depends on the
// order of first use and must not be saved or written into data.
int Animator::StringToHash(std::string_view name) {
    NameTable& table = Names();
    if (auto found = table.ids.find(name); found != table.ids.end()) return found->second;
    const int id = static_cast<int>(table.names.size());
    auto [entry, added] = table.ids.emplace(std::string(name), id);
    (void)added;
    table.names.push_back(&entry->first);
    return id;
}

// Clears the old graph first, so that no index into it survives, then builds parameters before
// transitions because Compile looks conditions up in `_parameters`. With a null controller
// `_states` stays empty and Advance returns at once.
void Animator::Controller(const AnimatorController* controller) {
    _controller = controller;
    _parameters.clear();
    _states.clear();
    _anyState.clear();
    _default = -1;
    _current = -1;
    _time = 0;
    _normalizedTime = 0;
    if (!controller) return;

    _parameters.reserve(controller->parameters.size());
    for (const AnimatorParameter& p : controller->parameters) {
        const int id = StringToHash(p.name);
        // Lookups by id stop at the first match, so a second entry could never be reached.
        // Skipping it means that positions in `_parameters` can differ from those in the
        // controller's own list.
        if (std::any_of(_parameters.begin(), _parameters.end(), [id](const Parameter& q) { return q.id == id; })) {
            Log::Warning("Animator: parameter \"" + p.name + "\" is declared twice on " + Object().Name() +
                             "; the first one counts.",
                         &Object());
            continue;
        }
        _parameters.push_back(Parameter{id, p.type, p.defaultValue, p.defaultValue});
    }
    if (controller->states.empty()) {
        Log::Warning("Animator: the controller of " + Object().Name() + " has no states.", &Object());
        return;
    }
    // Kept parallel to `controller->states`, so one index serves both; a state whose transitions
    // were all left out still has its slot.
    _states.resize(controller->states.size());
    for (std::size_t i = 0; i < controller->states.size(); ++i) {
        const AnimatorState& state = controller->states[i];
        for (const AnimatorTransition& t : state.transitions) {
            Transition compiled = Compile(t, state.name);
            if (compiled.to >= 0) _states[i].transitions.push_back(std::move(compiled));
        }
    }
    for (const AnimatorTransition& t : controller->anyState) {
        Transition compiled = Compile(t, "any state");
        if (compiled.to >= 0) _anyState.push_back(std::move(compiled));
    }
    // An empty or unknown default name falls back to this. Index 0 exists, because a controller
    // without states has already returned.
    _default = 0;
    if (!controller->defaultState.empty()) {
        auto& states = controller->states;
        auto found = std::find_if(states.begin(), states.end(),
                                  [&](const AnimatorState& s) { return s.name == controller->defaultState; });
        if (found == states.end())
            Log::Warning("Animator: default state \"" + controller->defaultState + "\" of " + Object().Name() +
                             " does not exist; starting in \"" + states.front().name + "\".",
                         &Object());
        else
            _default = static_cast<int>(found - states.begin());
    }
}

// `to` stays -1 until the checks have passed, and Controller drops a result with a negative `to`,
// so a transition is kept whole or not at all. Dropping just a bad condition would let the
// transition fire more easily than it was authored to.
Animator::Transition Animator::Compile(const AnimatorTransition& authored, std::string_view from) {
    Transition compiled{-1, {}, authored.exitTime};
    const auto& states = _controller->states;
    auto target =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == authored.to; });
    if (target == states.end()) {
        Log::Warning("Animator: a transition from " + std::string(from) + " on " + Object().Name() +
                         " leads to the unknown state \"" + authored.to + "\"; it is left out.",
                     &Object());
        return compiled;
    }
    if (authored.conditions.empty() && authored.exitTime < 0) {
        // It would fire on every tick and the target state could never be left.
        Log::Warning("Animator: a transition from " + std::string(from) + " to \"" + authored.to + "\" on " +
                         Object().Name() + " has neither conditions nor an exit time; it is left out.",
                     &Object());
        return compiled;
    }
    for (const AnimatorCondition& c : authored.conditions) {
        const int id = StringToHash(c.parameter);
        auto p = std::find_if(_parameters.begin(), _parameters.end(), [id](const Parameter& q) { return q.id == id; });
        if (p == _parameters.end()) {
            Log::Warning("Animator: a transition from " + std::string(from) + " to \"" + authored.to + "\" on " +
                             Object().Name() + " tests the undeclared parameter \"" + c.parameter +
                             "\"; it is left out.",
                         &Object());
            return compiled;
        }
        // Stores the position in `_parameters` rather than the id, so Holds needs no search. The
        // position stays right because the list is complete before the first transition is
        // compiled.
        compiled.conditions.push_back(Condition{static_cast<int>(p - _parameters.begin()), c.mode, c.threshold});
    }
    compiled.to = static_cast<int>(target - states.begin());
    return compiled;
}

// Returns the position in `_parameters`, or -1 after reporting a missing or wrongly typed
// parameter. On -1 the setters do nothing and the getters answer false or 0.
int Animator::Find(int id, AnimatorParameterType type) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].id != id) continue;
        if (_parameters[i].type != type) {
            Report(id, std::string("is a ") + TypeName(_parameters[i].type) + ", not a " + TypeName(type));
            return -1;
        }
        return static_cast<int>(i);
    }
    Report(id, "does not exist");
    return -1;
}

// Remembers the id before logging, since a bad call often sits in code that runs on each frame.
// The list is mutable because the const getters report too.
void Animator::Report(int id, std::string_view problem) const {
    if (std::find(_reported.begin(), _reported.end(), id) != _reported.end()) return;
    _reported.push_back(id);
    Log::Warning("Animator: parameter \"" + NameOf(id) + "\" of " + Object().Name() + " " + std::string(problem) + ".",
                 &Object());
}

// The value is a flag and not a count: setting it twice before a tick still lets one transition
// through.
void Animator::SetTrigger(int id) {
    if (int i = Find(id, AnimatorParameterType::Trigger); i >= 0) _parameters[static_cast<std::size_t>(i)].value = 1;
}
void Animator::ResetTrigger(int id) {
    if (int i = Find(id, AnimatorParameterType::Trigger); i >= 0) _parameters[static_cast<std::size_t>(i)].value = 0;
}
void Animator::SetBool(int id, bool value) {
    if (int i = Find(id, AnimatorParameterType::Bool); i >= 0)
        _parameters[static_cast<std::size_t>(i)].value = value ? 1.f : 0.f;
}
// Values share one float field, which holds whole numbers exactly up to 16777216; 16777217 would
// read back as 16777216.
void Animator::SetInteger(int id, int value) {
    if (int i = Find(id, AnimatorParameterType::Int); i >= 0)
        _parameters[static_cast<std::size_t>(i)].value = static_cast<float>(value);
}
void Animator::SetFloat(int id, float value) {
    if (int i = Find(id, AnimatorParameterType::Float); i >= 0) _parameters[static_cast<std::size_t>(i)].value = value;
}

bool Animator::GetBool(int id) const {
    const int i = Find(id, AnimatorParameterType::Bool);
    return i >= 0 && _parameters[static_cast<std::size_t>(i)].value != 0;
}
bool Animator::GetTrigger(int id) const {
    const int i = Find(id, AnimatorParameterType::Trigger);
    return i >= 0 && _parameters[static_cast<std::size_t>(i)].value != 0;
}
// The cast drops any fraction, so an int parameter declared with a default of 2.5 reads as 2 here,
// while Holds compares the stored 2.5.
int Animator::GetInteger(int id) const {
    const int i = Find(id, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(_parameters[static_cast<std::size_t>(i)].value) : 0;
}
float Animator::GetFloat(int id) const {
    const int i = Find(id, AnimatorParameterType::Float);
    return i >= 0 ? _parameters[static_cast<std::size_t>(i)].value : 0.f;
}

bool Animator::HasParameter(std::string_view name) const {
    const int id = StringToHash(name);
    return std::any_of(_parameters.begin(), _parameters.end(), [id](const Parameter& p) { return p.id == id; });
}

const std::string& Animator::CurrentState() const {
    if (_current < 0) return Empty();
    return _controller->states[static_cast<std::size_t>(_current)].name;
}

const std::string& Animator::CurrentClip() const {
    if (_current < 0) return Empty();
    return _controller->states[static_cast<std::size_t>(_current)].clip;
}

float Animator::CurrentDuration() const {
    if (_current < 0) return 0;
    return _controller->states[static_cast<std::size_t>(_current)].duration;
}

// Restarts the state even if it is already current, and leaves pending triggers set. Called before
// the first tick it takes the place of the default state, which Advance enters only while
// `_current` is negative.
void Animator::Play(std::string_view state) {
    if (!_controller) return;
    const auto& states = _controller->states;
    auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
    if (found == states.end()) {
        Log::Warning("Animator: " + Object().Name() + " has no state \"" + std::string(state) + "\" to play.",
                     &Object());
        return;
    }
    Enter(static_cast<int>(found - states.begin()));
}

// The exit time and the conditions must hold together; a negative exit time means there is none.
// In a state of 2 seconds, 1.5 seconds give a normalised time of 0.75, so an exit time of 0.75 is
// met. A looping state's time is not wrapped, so an exit time once passed stays passed until the
// state is entered again.
bool Animator::Holds(const Transition& transition) const {
    if (transition.exitTime >= 0 && _normalizedTime < transition.exitTime) return false;
    for (const Condition& c : transition.conditions) {
        const float value = _parameters[static_cast<std::size_t>(c.parameter)].value;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = value != 0; break;
            case AnimatorConditionMode::IfNot: holds = value == 0; break;
            case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first transition that holds wins, so authored order is priority. True tells Advance that the
// state has changed and the tick is over.
bool Animator::TryFollow(const std::vector<Transition>& transitions, bool fromAnyState) {
    for (const Transition& t : transitions) {
        if (fromAnyState && t.to == _current) continue;
        if (!Holds(t)) continue;
        // Only the triggers this transition tests are used up; others stay pending. They are
        // cleared before Enter raises its signal, so that a listener setting the same trigger
        // again does not have it wiped afterwards.
        for (const Condition& c : t.conditions) {
            Parameter& p = _parameters[static_cast<std::size_t>(c.parameter)];
            if (p.type == AnimatorParameterType::Trigger) p.value = 0;
        }
        Enter(t.to);
        return true;
    }
    return false;
}

// The signal comes last, so that a listener already sees the new state with its time at 0.
void Animator::Enter(int state) {
    _current = state;
    _time = 0;
    _normalizedTime = 0;
    OnStateEntered.Raise(_controller->states[static_cast<std::size_t>(state)].name);
}

// The first tick only enters the default state; its delta time is not counted, so that state
// starts at exactly 0.
void Animator::Advance(float deltaTime) {
    if (_states.empty()) return;
    if (_current < 0) {
        Enter(_default);
        return;
    }
    const AnimatorState& state = _controller->states[static_cast<std::size_t>(_current)];
    _time += deltaTime;
    // A duration of zero or less counts as a clip that has already ended. The normalised time
    // becomes 1, which avoids the division and lets exit times up to 1 pass on the next tick.
    const float duration = state.duration > 0 ? state.duration : 0;
    if (duration == 0)
        _normalizedTime = 1;
    else
        _normalizedTime = state.loop ? _time / duration : std::min(_time / duration, 1.f);
    // Returning here keeps the tick to one transition: `_current` now names the new state, and
    // going on would test that state's transitions as well.
    if (TryFollow(_anyState, true)) return;
    TryFollow(_states[static_cast<std::size_t>(_current)].transitions, false);
}

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::OnEnable() {
    // A model shown again starts over from its default state; the parameters keep what the game
    // last set, since the game sets them whether the model is shown or not.
    _current = -1;
    _time = 0;
    _normalizedTime = 0;
    // The drawing poses the renderers of this object and of its children; an animator added
    // after they were drawn must not leave them standing in a batch of still geometry.
    if (auto* renderer = GetComponent<Renderer>()) renderer->PoseChanged();
    // Goes one level down and no further, so renderers on deeper descendants are not told.
    for (Transform* child : GetTransform().Children())
        if (auto* renderer = child->Object().GetComponent<Renderer>()) renderer->PoseChanged();
}

}  // namespace engine
