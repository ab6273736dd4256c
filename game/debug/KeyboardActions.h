/*
 * Lets lists of different action kinds be read through one base type. Each list owns its actions
 * and hands out plain pointers to them, which a processor then polls for key presses.
 */
#pragma once
// Authored lists of keyboard actions, one list per kind of action.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/debug/KeyboardAction.h"
#include "game/debug/KeyboardEventAction.h"
#include "game/debug/KeyboardTimeScaleActions.h"

namespace Hatchvale {

class KeyboardActions : public engine::Component {
public:
    virtual std::vector<KeyboardAction*> Get() = 0;
};

template <class T>
class KeyboardActionList : public KeyboardActions {
public:
    // A fresh snapshot in the order of adding: an action added later is not in it, and its
    // pointers hold only while this list lives.
    std::vector<KeyboardAction*> Get() override {
        std::vector<KeyboardAction*> out;
        for (auto& action : _actions) out.push_back(action.get());
        return out;
    }
    // Authored.
    T& Add(std::unique_ptr<T> action) { return *_actions.emplace_back(std::move(action)); }

private:
    // Held by pointer, so the reference Add returns stays valid as the list grows.
    std::vector<std::unique_ptr<T>> _actions;
};

class KeyboardIncreaseTimeScaleActions : public KeyboardActionList<KeyboardIncreaseTimeScaleAction> {};
class KeyboardDecreaseTimeScaleActions : public KeyboardActionList<KeyboardDecreaseTimeScaleAction> {};
class KeyboardEventActions : public KeyboardActionList<KeyboardEventAction> {};

}  // namespace Hatchvale
