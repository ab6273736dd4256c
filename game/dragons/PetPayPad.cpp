/*
 * Chooses where the pad stands by comparing four spots around the land's middle, and switches its
 * trigger and mark together.
 */
#include "game/dragons/PetPayPad.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Hatchvale {

void PetPayPad::Place(engine::Vec3 landMiddle, engine::Vec3 pet) {
    const engine::Vec3 nest = _nest ? _nest->GetTransform().Position() : pet;
    static constexpr engine::Vec3 SPOTS[] = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    // Stays the choice if the nest rules out all four: a nest exactly in the middle is about 0.99
    // from each, under 1.1.
    engine::Vec3 best = landMiddle + SPOTS[0] * FROM_MIDDLE;
    // Negative means no spot accepted yet.
    float bestDistance = -1;
    for (const engine::Vec3& spot : SPOTS) {
        const engine::Vec3 at = landMiddle + spot * FROM_MIDDLE;
        // Heights are levelled so that only ground distance counts.
        const engine::Vec3 flatNest{nest.x, at.y, nest.z};
        if (_nest && engine::Vec3::Distance(at, flatNest) < CLEAR_OF_NEST) continue;
        const float distance = engine::Vec3::Distance(at, engine::Vec3{pet.x, at.y, pet.z});
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    }
    engine::Transform& transform = GetTransform();
    transform.Position({best.x, transform.Position().y, best.z});
}

void PetPayPad::Live(bool live) {
    // _live starts true, so the first Live(false) gets through.
    if (_live == live) return;
    _live = live;
    if (_trigger) _trigger->Enabled(live);
    if (_mark) _mark->SetActive(live);
}

}  // namespace Hatchvale
