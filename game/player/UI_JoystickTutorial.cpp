/*
 * Hides the hint on a tap; later taps set the same inactive state again.
 */
#include "game/player/UI_JoystickTutorial.h"

#include "engine/scene/SceneObject.h"
#include "game/player/Device.h"

namespace Hatchvale {

void UI_JoystickTutorial::Update() {
    if (_visuals && Device::Pointer().Tapped()) _visuals->SetActive(false);
}

}  // namespace Hatchvale
