#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace Hatchvale {

// What a switch of the settings does (sound, vibration). The response also knows its on-screen
// toggle, so that it can show the state it starts from.
class UI_ToggleResponse : public engine::Component {
public:
    virtual void Toggle(bool toggle) = 0;

    // Authored.
    void SetToggle(engine::Toggle* toggle) { _toggle = toggle; }

protected:
    engine::Toggle* ToggleControl() const { return _toggle; }

private:
    engine::Toggle* _toggle = nullptr;
};

}  // namespace Hatchvale
