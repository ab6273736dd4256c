#pragma once
// The way out of a level: a trigger that ends the level when the player walks into it. Every
// portal raises the one class-wide OnEntered, so the flow listens once whatever map is built.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class Portal : public engine::Component {
public:
    // Raised when a body that carries a Harvester enters any portal.
    static inline engine::Signal<> OnEntered;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Hatchvale
