#pragma once
// Switches other objects off at the moment of pickup.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Activator;
class Pickable;

class OnPickupDisableResponse : public engine::Component {
public:
    // Authored.
    void SetPickable(Pickable* pickable) { _pickable = pickable; }
    void SetDisabler(Activator* value) { _disabler = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup();

    Pickable* _pickable = nullptr;
    Activator* _disabler = nullptr;
};

}  // namespace Hatchvale
