/*
 * Turns a harvester's trigger contact into the level's end and a short shrinking pull. The contact
 * raises the signal at once, while the pull runs on as a routine over later frames. Both share the
 * reference to the pulled object, which also lets teardown restore its size.
 */
#include "game/flow/Portal.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/harvest/Harvester.h"

namespace Hatchvale {

void Portal::OnTriggerEnter(engine::Collider& other) {
    // The body's object, not the collider's: a body's colliders may sit on children of it.
    engine::KinematicBody* body = other.AttachedBody();
    engine::SceneObject& entering = body ? body->Object() : other.Object();
    if (!entering.GetComponent<Harvester>()) return;
    // One pull at a time: a second contact still raises the signal but starts no rival routine.
    if (!_pulled.Alive()) {
        _pulled = &entering;
        _pulling = StartRoutine(Pull(body));
    }
    OnEntered.Raise();
}

engine::Routine Portal::Pull(engine::KinematicBody* body) {
    const engine::Vec3 from = _pulled->GetTransform().Position();
    engine::Vec3 to = GetTransform().Position();
    // Keeps the pull level, at the harvester's own height.
    to.y = from.y;
    for (float t = 0; t < PULL;) {
        co_await engine::Wait::Frame();
        // Fetched again after each wait, since the object may have gone in between.
        engine::SceneObject* pulled = _pulled.Get();
        if (!pulled) co_return;
        t += engine::Time::DeltaTime();
        // Capped at 1 so a long frame cannot overshoot; at 0.3 s k is 0.5 and the scale 0.525.
        const float k = t >= PULL ? 1 : t / PULL;
        const engine::Vec3 at = from + (to - from) * k;
        if (body && &body->Object() == pulled)
            body->MovePosition(at);
        else
            pulled->GetTransform().Position(at);
        pulled->GetTransform().LocalScale(engine::Vec3::One() * (1 - (1 - SMALLEST) * k));
    }
}

void Portal::OnDestroy() {
    if (engine::SceneObject* pulled = _pulled.Get()) pulled->GetTransform().LocalScale(engine::Vec3::One());
    _pulled = nullptr;
}

}  // namespace Hatchvale
