#pragma once
// The payout of a pickup, run once when the player collects it.
#include "engine/scene/Component.h"

namespace Hatchvale {

class PickupResponse : public engine::Component {
public:
    virtual void Pickup() = 0;
};

}  // namespace Hatchvale
