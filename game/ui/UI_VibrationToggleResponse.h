#pragma once
// The settings' vibration switch.
#include "game/ui/UI_ToggleResponse.h"

namespace Hatchvale {

class UI_VibrationToggleResponse : public UI_ToggleResponse {
public:
    void Toggle(bool enabled) override;

protected:
    void Awake() override;
};

}  // namespace Hatchvale
