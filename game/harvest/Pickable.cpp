#include "game/harvest/Pickable.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/PickupResponse.h"
#include "game/map/Land.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace Hatchvale {

Pickable::Pickable() = default;
Pickable::~Pickable() = default;

void Pickable::OnTriggerEnter(engine::Collider& other) {
    // The body is what enters; its colliders may sit on child objects.
    const engine::KinematicBody* body = other.AttachedBody();
    const engine::SceneObject& entering = body ? body->Object() : other.Object();
    if (entering.GetComponent<Harvester>()) Pickup();
}

void Pickable::OnEnable() {
    if (!_collected) {
        const Land* land = nullptr;
        for (const engine::SceneObject* up = Object().Parent(); up && !land; up = up->Parent())
            land = up->GetComponent<Land>();
        if (!land) return;
        // The land's pickups sit under it in a fixed order: a pickup's place in that order tells it
        // apart from the others on every build.
        int place = 0;
        std::vector<Pickable*> pickups;
        land->Object().GetComponentsInChildren(pickups, true);
        for (const Pickable* pickup : pickups) {
            if (pickup == this) break;
            ++place;
        }
        _path = land->Path() + SUFFIX + std::to_string(place);
        _collected = std::make_unique<PreferencesBoolPersistence>(_path, false);
    }
    if (_pickedUp || !_collected->Load()) return;
    _pickedUp = true;
    GetScene().Destroy(Object());
}

void Pickable::Pickup() {
    // Two of the player's colliders can enter in one step, and the object lives on until the end
    // of the frame: the payout must still happen only once.
    if (_pickedUp || Object().Destroyed()) return;
    _pickedUp = true;
    // Written first: whatever the payout sets off, the pickup is not laid out again.
    if (_collected) _collected->Save(true);
    OnPickup.Raise();
    if (_pickupResponse) _pickupResponse->Pickup();
    GetScene().Destroy(Object());
}

}  // namespace Hatchvale
