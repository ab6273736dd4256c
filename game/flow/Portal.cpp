#include "game/flow/Portal.h"

#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneObject.h"
#include "game/harvest/Harvester.h"

namespace Hatchvale {

void Portal::OnTriggerEnter(engine::Collider& other) {
    // The body's object, not the collider's: a body's colliders may sit on children of it.
    engine::KinematicBody* body = other.AttachedBody();
    const engine::SceneObject& entering = body ? body->Object() : other.Object();
    if (!entering.GetComponent<Harvester>()) return;
    OnEntered.Raise();
}

}  // namespace Hatchvale
