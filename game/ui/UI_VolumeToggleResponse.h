#pragma once
// The settings' sound switch: on means sound plays, so it is the opposite of the global mute.
#include "game/ui/UI_ToggleResponse.h"

namespace Hatchvale {

class UI_VolumeToggleResponse : public UI_ToggleResponse {
public:
    // Called with the switch's new on-state.
    void Toggle(bool toggle) override;

protected:
    void Awake() override;
};

}  // namespace Hatchvale
