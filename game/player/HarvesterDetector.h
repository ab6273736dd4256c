#pragma once
// Sits on a trigger volume and remembers the harvester (the player's character) while it is
// inside. Bodies that are not the player's character pass unnoticed.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/player/PlayerCharacter.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class HarvesterDetector : public engine::Component {
public:
    // Raised when a harvester enters, after Harvester() names it.
    engine::Signal<PlayerCharacter&> OnDetected;
    // Raised when a harvester leaves, after Harvester() is cleared.
    engine::Signal<> OnLeft;

    // The harvester inside the volume, or null.
    PlayerCharacter* Harvester() const { return _harvester.Get(); }

    // The point `distance` from the harvester towards `target`; the harvester's own position when
    // the two coincide. Without a harvester inside: `target`'s position.
    engine::Vec3 GetClosestPosition(const engine::Transform& target, float distance) const;
    // Whether the harvester is at most `distance` from this detector; false without one.
    bool IsCloseEnough(float distance) const;
    // Whether the harvester is at least `maxDistance` from `target`; false without one (there is
    // nothing to measure).
    bool IsFarEnoughFrom(const engine::Transform& target, float maxDistance) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // A disabled detector is not told when the harvester walks off, so it lets go of it now; if
    // the harvester is still inside when the detector comes back, it is detected afresh.
    void OnDisable() override { _harvester.Reset(); }

private:
    static PlayerCharacter* HarvesterOf(engine::Collider& other);

    engine::Ref<PlayerCharacter> _harvester;
};

}  // namespace Hatchvale
