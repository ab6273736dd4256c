#pragma once
// Sits on a trigger volume and remembers the harvester (the player's character) while it is
// inside. Bodies that are not the player's character pass unnoticed. The character has more than
// one collider (its body, its swing). By default any of them leaving lets go of it; a detector
// told to hold while any stays inside (a land's pay pads) keeps a player who still stands there
// when a swing ends.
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

    // Keep the harvester while any of its colliders is inside, not only until the first leaves.
    void HoldWhileAnyInside(bool hold) { _holdWhileAnyInside = hold; }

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
    void OnDisable() override {
        _harvester.Reset();
        _inside = 0;
    }

private:
    static PlayerCharacter* HarvesterOf(engine::Collider& other);
    bool PartOfHarvester(engine::Collider& other) const;

    engine::Ref<PlayerCharacter> _harvester;
    engine::Ref<PlayerCharacter> _seen;  // the harvester last detected, held or not
    int _inside = 0;                     // the harvester's colliders inside the volume
    bool _holdWhileAnyInside = false;
};

}  // namespace Hatchvale
