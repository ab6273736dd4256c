#pragma once
// A debug key that raises an authored event (a list of callbacks).
#include "engine/core/Signal.h"
#include "game/debug/KeyboardAction.h"

namespace Hatchvale {

class KeyboardEventAction : public KeyboardAction {
public:
    KeyboardEventAction() = default;
    explicit KeyboardEventAction(engine::Key key) : KeyboardAction(key) {}
    void Execute() override { Event.Raise(); }

    engine::Signal<> Event;
};

}  // namespace Hatchvale
