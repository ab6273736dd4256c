#include "game/player/HarvesterDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Hatchvale {

PlayerCharacter* HarvesterDetector::HarvesterOf(engine::Collider& other) {
    // The body is what enters; its colliders may sit on child objects.
    if (const engine::KinematicBody* body = other.AttachedBody()) return body->Object().GetComponent<PlayerCharacter>();
    return other.Object().GetComponent<PlayerCharacter>();
}

void HarvesterDetector::OnTriggerEnter(engine::Collider& other) {
    PlayerCharacter* harvester = HarvesterOf(other);
    if (!harvester) return;
    ++_inside;
    _harvester = harvester;
    _seen = harvester;
    OnDetected.Raise(*harvester);
}

bool HarvesterDetector::PartOfHarvester(engine::Collider& other) const {
    if (HarvesterOf(other)) return true;
    // A collider switched off has left its body: it is the harvester's if it sits under it.
    const PlayerCharacter* seen = _seen.Get();
    for (const engine::SceneObject* o = &other.Object(); seen && o; o = o->Parent())
        if (o == &seen->Object()) return true;
    return false;
}

void HarvesterDetector::OnTriggerExit(engine::Collider& other) {
    // There is one harvester in the game, so whichever of its colliders leaves is the one held.
    if (!PartOfHarvester(other)) return;
    if (_inside > 0) --_inside;
    const bool stillInside = _inside > 0 && _harvester.Get();
    if (_holdWhileAnyInside) {
        if (stillInside) return;
        _inside = 0;
    } else if (!HarvesterOf(other)) {
        // A collider switched off (the swing between two blows) lets go when it was the last one
        // inside: held on after the swing alone had reached in, a station went on trading with a
        // player on the far side of the map, and a nest paid its store out from afar.
        if (stillInside || !_harvester.Get()) return;
    }
    _harvester.Reset();
    OnLeft.Raise();
}

engine::Vec3 HarvesterDetector::GetClosestPosition(const engine::Transform& target, float distance) const {
    const PlayerCharacter* harvester = Harvester();
    if (!harvester) return target.Position();
    const engine::Vec3 from = harvester->GetTransform().Position();
    const engine::Vec3 towards = target.Position() - from;
    // Coinciding points leave no direction to normalize.
    if (towards.SqrLength() == 0) return from;
    // The distance is not capped by the gap: with the harvester at x = 0, the target at x = 2 and
    // a distance of 3, the result is x = 3, past the target.
    return from + towards.Normalized() * distance;
}

bool HarvesterDetector::IsCloseEnough(float distance) const {
    const PlayerCharacter* harvester = Harvester();
    if (!harvester) return false;
    // Measured from this object's position, not from the edge of the trigger volume, so being
    // inside does not by itself mean close enough.
    return engine::Vec3::Distance(GetTransform().Position(), harvester->GetTransform().Position()) <= distance;
}

bool HarvesterDetector::IsFarEnoughFrom(const engine::Transform& target, float maxDistance) const {
    const PlayerCharacter* harvester = Harvester();
    if (!harvester) return false;
    return engine::Vec3::Distance(target.Position(), harvester->GetTransform().Position()) >= maxDistance;
}

}  // namespace Hatchvale
