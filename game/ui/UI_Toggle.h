#pragma once
#include "engine/scene/Component.h"

namespace Hatchvale {

class UI_ToggleResponse;

// Forwards the on-screen toggle's new state to its response. The toggle's OnValueChanged is wired
// to Toggle by the panel's recipe.
class UI_Toggle : public engine::Component {
public:
    void Toggle(bool toggle);

    // Authored.
    void SetToggleResponse(UI_ToggleResponse* response) { _toggleResponse = response; }

private:
    UI_ToggleResponse* _toggleResponse = nullptr;
};

}  // namespace Hatchvale
