#pragma once
// A developer's action bound to a key: it runs on the frame the key goes down.
#include "engine/input/Input.h"

namespace Hatchvale {

class KeyboardAction {
public:
    virtual ~KeyboardAction() = default;
    virtual void Execute() = 0;

    bool Should() const { return engine::Input::Main().GetKeyDown(Key); }

    engine::Key Key = engine::Key::None;  // authored

protected:
    KeyboardAction() = default;
    explicit KeyboardAction(engine::Key key) : Key(key) {}
};

}  // namespace Hatchvale
