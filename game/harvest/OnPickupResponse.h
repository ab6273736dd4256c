#pragma once
// What reacts at the moment a pickable is picked up: it listens to that pickable while enabled.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Pickable;

class OnPickupResponse : public engine::Component {
public:
    // Authored.
    void SetPickable(Pickable* pickable) { _pickable = pickable; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPickup() = 0;

private:
    Pickable* _pickable = nullptr;
};

}  // namespace Hatchvale
