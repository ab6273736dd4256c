#pragma once
// One state of a state machine. Each state class decides when it raises its own OnBegin and
// OnEnd; the machine never raises them.
#include "engine/core/Signal.h"

namespace Hatchvale {

class IStateMachine;

class IState {
public:
    virtual ~IState() = default;

    engine::Signal<> OnBegin;
    engine::Signal<> OnEnd;

    // The machine that owns the state; states keep it to request transitions.
    virtual void Set(IStateMachine& states) = 0;
    // `starting` is true when the machine itself is beginning.
    virtual void Begin(bool starting) = 0;
    virtual void Tick() = 0;
    virtual void End() = 0;
};

}  // namespace Hatchvale
