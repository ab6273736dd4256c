/*
 * Switches an icon between two scene objects, activating one and deactivating the other in the
 * same call; if either is missing, it warns and leaves both as they are.
 */
#include "game/ui/UI_SceneObjectDisableEnableIcon.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void UI_SceneObjectDisableEnableIcon::Activate() { Show(true); }

void UI_SceneObjectDisableEnableIcon::Deactivate() { Show(false); }

void UI_SceneObjectDisableEnableIcon::Show(bool on) {
    if (!_activated || !_deactivated) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_SceneObjectDisableEnableIcon :: " + Object().Name() + " needs both looks. Must Fix.", &Object());
        return;
    }
    _activated->SetActive(on);
    _deactivated->SetActive(!on);
}

}  // namespace Hatchvale
