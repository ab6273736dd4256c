#include "game/harvest/Pickable.h"

#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/PickupResponse.h"

namespace Hatchvale {

void Pickable::OnTriggerEnter(engine::Collider& other) {
    // The body is what enters; its colliders may sit on child objects.
    const engine::KinematicBody* body = other.AttachedBody();
    const engine::SceneObject& entering = body ? body->Object() : other.Object();
    if (entering.GetComponent<Harvester>()) Pickup();
}

void Pickable::Pickup() {
    // Two of the player's colliders can enter in one step, and the object lives on until the end
    // of the frame: the payout must still happen only once.
    if (_pickedUp || Object().Destroyed()) return;
    _pickedUp = true;
    OnPickup.Raise();
    if (_pickupResponse) _pickupResponse->Pickup();
    GetScene().Destroy(Object());
}

}  // namespace Hatchvale
