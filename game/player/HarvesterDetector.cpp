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
    OnDetected.Raise(*harvester);
}

bool HarvesterDetector::PartOfHarvester(engine::Collider& other) const {
    if (HarvesterOf(other)) return true;
    // A collider switched off has left its body: it is the harvester's if it sits under it.
    const PlayerCharacter* held = _harvester.Get();
    for (const engine::SceneObject* o = &other.Object(); held && o; o = o->Parent())
        if (o == &held->Object()) return true;
    return false;
}

void HarvesterDetector::OnTriggerExit(engine::Collider& other) {
    // There is one harvester in the game, so whichever leaves is the one held.
    if (!_holdWhileAnyInside) {
        if (!HarvesterOf(other)) return;
    } else {
        if (!PartOfHarvester(other)) return;
        if (--_inside > 0 && _harvester.Get()) return;
    }
    _inside = 0;
    _harvester.Reset();
    OnLeft.Raise();
}

engine::Vec3 HarvesterDetector::GetClosestPosition(const engine::Transform& target, float distance) const {
    const PlayerCharacter* harvester = Harvester();
    if (!harvester) return target.Position();
    const engine::Vec3 from = harvester->GetTransform().Position();
    const engine::Vec3 towards = target.Position() - from;
    if (towards.SqrLength() == 0) return from;
    return from + towards.Normalized() * distance;
}

bool HarvesterDetector::IsCloseEnough(float distance) const {
    const PlayerCharacter* harvester = Harvester();
    if (!harvester) return false;
    return engine::Vec3::Distance(GetTransform().Position(), harvester->GetTransform().Position()) <= distance;
}

bool HarvesterDetector::IsFarEnoughFrom(const engine::Transform& target, float maxDistance) const {
    const PlayerCharacter* harvester = Harvester();
    if (!harvester) return false;
    return engine::Vec3::Distance(target.Position(), harvester->GetTransform().Position()) >= maxDistance;
}

}  // namespace Hatchvale
