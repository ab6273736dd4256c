/*
 * Ties a building's Open and Close to its detector's two signals for as long as the component is
 * enabled. The subclass supplies what opening and closing mean; this class handles the
 * subscriptions.
 */
#include "game/player/WalkInBuilding.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

void WalkInBuilding::OnEnable() {
    if (!_detector) {
        Debugger::Logger<WarningLogger>().Log(
            std::string(Kind()) + " :: " + Object().Name() + " has no detector. Must Fix.", &Object());
        return;
    }
    _detector->OnDetected.Subscribe(this, &WalkInBuilding::Entered);
    _detector->OnLeft.Subscribe(this, &WalkInBuilding::Left);
    _subscribed = true;
}

void WalkInBuilding::OnDisable() {
    // Enabling without a detector subscribed nothing, so _detector may be null here and must not
    // be touched.
    if (!_subscribed) return;
    _detector->OnDetected.Unsubscribe(this, &WalkInBuilding::Entered);
    _detector->OnLeft.Unsubscribe(this, &WalkInBuilding::Left);
    _subscribed = false;
}

void WalkInBuilding::Entered(PlayerCharacter& /*harvester*/) { Open(); }

void WalkInBuilding::Left() { Close(); }

}  // namespace Hatchvale
