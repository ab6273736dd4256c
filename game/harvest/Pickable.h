#pragma once
// A loose object on the map that the player collects by walking into it: it raises OnPickup for
// its listeners, pays out through its response and is destroyed. Bodies without a Harvester pass
// through.
//
// A pickup that stands on a land (the land has gathered it under its own object) remembers being
// collected, under a key made of the land's path and its place among the land's pickups
// ("Land_5_Pickup_0"), so a restart does not lay it out again; the key goes with the rest of the
// level's save at the level's end.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class IBoolPersistence;
class PickupResponse;

class Pickable : public engine::Component {
public:
    static inline const std::string SUFFIX = "_Pickup_";

    Pickable();
    ~Pickable() override;

    // Raised at the start of Pickup(), before the payout.
    engine::Signal<> OnPickup;

    // Collects the pickup. A pickup pays once: later calls, in the same frame before it is freed,
    // do nothing.
    void Pickup();
    bool PickedUp() const { return _pickedUp; }
    // The key it is remembered under; empty for a pickup on no land.
    const std::string& Path() const { return _path; }

    // Authored.
    void SetResponse(PickupResponse* response) { _pickupResponse = response; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Shown with its land's look: it finds the land it stands on (once), and a pickup collected
    // before is taken away there and then, unseen and unpaid.
    void OnEnable() override;

private:
    PickupResponse* _pickupResponse = nullptr;
    bool _pickedUp = false;
    std::string _path;
    std::unique_ptr<IBoolPersistence> _collected;
};

}  // namespace Hatchvale
