#pragma once
// Debug keys that speed game time up or slow it down by a step.
#include "game/core/TimeScaler.h"
#include "game/debug/KeyboardAction.h"

namespace Hatchvale {

class KeyboardIncreaseTimeScaleAction : public KeyboardAction {
public:
    KeyboardIncreaseTimeScaleAction() = default;
    explicit KeyboardIncreaseTimeScaleAction(engine::Key key, float amount = 0.2f)
        : KeyboardAction(key), Amount(amount) {}
    void Execute() override { TimeScaler::Increase(Amount); }

    float Amount = 0.2f;
};

class KeyboardDecreaseTimeScaleAction : public KeyboardAction {
public:
    KeyboardDecreaseTimeScaleAction() = default;
    explicit KeyboardDecreaseTimeScaleAction(engine::Key key, float amount = 0.2f)
        : KeyboardAction(key), Amount(amount) {}
    void Execute() override { TimeScaler::Decrease(Amount); }

    float Amount = 0.2f;
};

}  // namespace Hatchvale
