#include "game/ui/UI_VolumeToggleResponse.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/audio/Volume.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void UI_VolumeToggleResponse::Awake() {
    engine::Toggle* toggle = ToggleControl();
    if (!toggle) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_VolumeToggleResponse :: " + Object().Name() + " has no toggle to show. Must Fix.", &Object());
        return;
    }
    // Only shown: telling the switch's listeners would write the same setting straight back.
    toggle->SetIsOnWithoutNotify(!Volume::Muted());
}

void UI_VolumeToggleResponse::Toggle(bool toggle) { Volume::Muted(!toggle); }

}  // namespace Hatchvale
