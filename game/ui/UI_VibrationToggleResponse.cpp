#include "game/ui/UI_VibrationToggleResponse.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/audio/Haptics.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void UI_VibrationToggleResponse::Awake() {
    engine::Toggle* toggle = ToggleControl();
    if (!toggle) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_VibrationToggleResponse :: " + Object().Name() + " has no toggle to show. Must Fix.", &Object());
        return;
    }
    // Only shown: telling the switch's listeners would write the same setting straight back.
    toggle->SetIsOnWithoutNotify(Haptics::Enabled());
}

void UI_VibrationToggleResponse::Toggle(bool enabled) { Haptics::Enabled(enabled); }

}  // namespace Hatchvale
