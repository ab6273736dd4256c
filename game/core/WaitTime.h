#pragma once
// Calls a callback once, after some seconds of scaled game time. One WaitTime holds at most one
// pending call: a new positive wait replaces it. The pending call belongs to this component's
// object and is dropped, never to run, when the object is deactivated or destroyed.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Hatchvale {

class WaitTime : public engine::Component {
public:
    // A wait of 0 or less calls `onCompleted` before returning and leaves a pending call running.
    void Begin(float wait, std::function<void()> onCompleted);
    void Stop();

private:
    engine::Routine Run(float wait, std::function<void()> onCompleted);

    engine::RoutineHandle _pending;
};

}  // namespace Hatchvale
