#pragma once
// Runs, in array order, every action whose key went down this frame.
#include <vector>

#include "game/debug/KeyboardAction.h"

namespace Hatchvale {

class KeyboardActionProcessor {
public:
    explicit KeyboardActionProcessor(std::vector<KeyboardAction*> actions) : _actions(std::move(actions)) {}

    void Process() {
        for (KeyboardAction* action : _actions)
            if (action && action->Should()) action->Execute();
    }

private:
    std::vector<KeyboardAction*> _actions;
};

}  // namespace Hatchvale
