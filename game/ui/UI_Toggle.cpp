/*
 * Passes the switch's new state on to the response set for it; with none set, it warns and the
 * state goes nowhere.
 */
#include "game/ui/UI_Toggle.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_ToggleResponse.h"

namespace Hatchvale {

void UI_Toggle::Toggle(bool toggle) {
    if (!_toggleResponse) {
        Debugger::Logger<WarningLogger>().Log("UI_Toggle :: " + Object().Name() + " has no response. Must Fix.",
                                              &Object());
        return;
    }
    _toggleResponse->Toggle(toggle);
}

}  // namespace Hatchvale
