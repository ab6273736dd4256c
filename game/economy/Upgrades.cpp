/*
 * Relays a detector's arrivals and departures to the class-wide signals while the component is
 * enabled.
 */
#include "game/economy/Upgrades.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

void Upgrades::OnEnable() {
    if (!_detector) {
        Debugger::Logger<WarningLogger>().Log("Upgrades :: " + Object().Name() + " has no detector. Must Fix.",
                                              &Object());
        return;
    }
    _detector->OnDetected.Subscribe(this, &Upgrades::Open);
    _detector->OnLeft.Subscribe(this, &Upgrades::Close);
    // Set only after both subscriptions, so it also vouches for a detector being there.
    _subscribed = true;
}

void Upgrades::OnDisable() {
    // Enabling without a detector subscribes nothing, and the lines below would dereference null.
    if (!_subscribed) return;
    _detector->OnDetected.Unsubscribe(this, &Upgrades::Open);
    _detector->OnLeft.Unsubscribe(this, &Upgrades::Close);
    _subscribed = false;
}

void Upgrades::Open(PlayerCharacter& /*harvester*/) { OnOpened.Raise(*this); }

void Upgrades::Close() { OnClosed.Raise(); }

}  // namespace Hatchvale
