#pragma once
// A loose object on the map that the player collects by walking into it: it raises OnPickup for
// its listeners, pays out through its response and is destroyed. Bodies without a Harvester pass
// through.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class PickupResponse;

class Pickable : public engine::Component {
public:
    // Raised at the start of Pickup(), before the payout.
    engine::Signal<> OnPickup;

    // Collects the pickup. A pickup pays once: later calls, in the same frame before it is freed,
    // do nothing.
    void Pickup();
    bool PickedUp() const { return _pickedUp; }

    // Authored.
    void SetResponse(PickupResponse* response) { _pickupResponse = response; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    PickupResponse* _pickupResponse = nullptr;
    bool _pickedUp = false;
};

}  // namespace Hatchvale
