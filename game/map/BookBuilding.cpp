/*
 * Relays one detector's signals to the static OnOpened and OnClosed, dropping the character that
 * was detected. The subscription lasts from OnEnable to OnDisable.
 */
#include "game/map/BookBuilding.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

void BookBuilding::OnEnable() {
    if (!_detector) {
        Debugger::Logger<WarningLogger>().Log("BookBuilding :: " + Object().Name() + " has no detector. Must Fix.",
                                              &Object());
        return;
    }
    _detector->OnDetected.Subscribe(this, &BookBuilding::Open);
    _detector->OnLeft.Subscribe(this, &BookBuilding::Close);
    _subscribed = true;
}

void BookBuilding::OnDisable() {
    // Without a detector OnEnable leaves _subscribed false, so the calls below are not made
    // through a null pointer.
    if (!_subscribed) return;
    _detector->OnDetected.Unsubscribe(this, &BookBuilding::Open);
    _detector->OnLeft.Unsubscribe(this, &BookBuilding::Close);
    _subscribed = false;
}

void BookBuilding::Open(PlayerCharacter& /*harvester*/) { OnOpened.Raise(); }

void BookBuilding::Close() { OnClosed.Raise(); }

}  // namespace Hatchvale
