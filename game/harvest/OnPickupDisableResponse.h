#pragma once
// Switches other objects off at the moment of pickup.
#include "game/harvest/OnPickupResponse.h"

namespace Hatchvale {

class Activator;

class OnPickupDisableResponse : public OnPickupResponse {
public:
    // Authored.
    void SetDisabler(Activator* value) { _disabler = value; }

private:
    void OnPickup() override;

    Activator* _disabler = nullptr;
};

}  // namespace Hatchvale
