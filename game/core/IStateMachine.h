#pragma once
#include <typeindex>
#include <typeinfo>

#include "game/core/IState.h"

namespace Hatchvale {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // nullptr until Begin().
    virtual IState* Current() const = 0;
    virtual void Tick() = 0;
    // Ends the current state (if any), then begins `state`, even when it is the current one.
    virtual void Set(IState& state, bool starting) = 0;
    // Switches to the state registered under that class, with `starting` false.
    virtual void Set(std::type_index type) = 0;
    template <class T>
    void Set() {
        Set(std::type_index(typeid(T)));
    }
    virtual void Begin() = 0;
    // The state registered under that class, or nullptr.
    virtual IState* State(std::type_index type) = 0;
    template <class T>
    T* State() {
        // Registered under its run-time class, so the entry for T is a T.
        return static_cast<T*>(State(std::type_index(typeid(T))));
    }
};

}  // namespace Hatchvale
