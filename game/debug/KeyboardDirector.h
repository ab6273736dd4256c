#pragma once
// Runs a list of keyboard actions. The actions are read from the list when the director wakes;
// Tick runs them, once a frame, from the director's own frame tick.
#include <optional>

#include "engine/scene/Component.h"
#include "game/debug/KeyboardActionProcessor.h"

namespace Hatchvale {

class KeyboardActions;

class KeyboardDirector : public engine::Component {
public:
    void Update() override { Tick(); }
    void Tick() {
        if (_processor) _processor->Process();
    }

    // Authored.
    void SetActions(KeyboardActions* actions) { _actions = actions; }

protected:
    void Awake() override;

private:
    KeyboardActions* _actions = nullptr;
    std::optional<KeyboardActionProcessor> _processor;
};

}  // namespace Hatchvale
